/*
 * Decides in one pass over the name, counting only A to Z as capitals.
 */
#include "core/NameCase.h"

bool NameNeedsRecasing(const CString& name) {
    bool capital = false;
    int run = 0;
    for (int k = 0; k < name.GetLength(); ++k) {
        const bool isCapital = name[k] >= 'A' && name[k] <= 'Z';
        capital = capital || isCapital;
        run = isCapital ? run + 1 : 0;
        if (run >= 3) return true;
    }
    // An empty name also gives true.
    return !capital;
}
