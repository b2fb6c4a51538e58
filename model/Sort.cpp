#include "model/ObjectArray.h"

int g_sortDescending = 1;
int g_sortPosition = 1;

void CObjectArray::Sort(CompareFunc compare) {
    const int n = GetSize();
    int h = 1;
    while (h <= n) h = 3 * h + 1;
    while (h > 2) {
        h /= 3;
        for (int i = h; i < n; ++i) {
            for (int j = i - h; j >= 0; j -= h) {
                if (compare(GetAt(j + h), GetAt(j)) >= 0) break;
                CObject* later = GetAt(j + h);
                SetAt(j + h, GetAt(j));
                SetAt(j, later);
            }
        }
    }
}
