/*
 * Checks the order in which CObjectArray sorts its elements, equal keys included, and who owns
 * those elements. CKeyedArray tags each element with its starting index, so the tags read after a
 * sort give the permutation, which is compared with a plain reference sort or a list worked out by
 * hand. The comparators count their calls in the shared g_compareCalls, which a test sets to zero
 * before relying on it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "model/ObjectArray.h"

namespace {

struct CKeyed : CObject {
    CKeyed(int key, int tag) : m_key(key), m_tag(tag) {}
    int m_key;
    int m_tag;
};

int g_compareCalls = 0;

int CmpKeyAscending(const CObject* first, const CObject* second) {
    ++g_compareCalls;
    // Equal and greater both answer 0, so the sort can rely on nothing but a negative result.
    return static_cast<const CKeyed*>(first)->m_key < static_cast<const CKeyed*>(second)->m_key ? -1 : 0;
}

int CmpNever(const CObject*, const CObject*) {
    ++g_compareCalls;
    return 0;
}

// The algorithm written out step by step on plain keys, to compare permutations with.
std::vector<int> ReferenceShellSort(std::vector<int> keys) {
    std::vector<int> order(keys.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    int n = static_cast<int>(keys.size());
    // The gaps run 1, 4, 13, 40, 121. The loop stops at the first one above n, and the sort
    // divides by 3 before using it: for n = 5 it reaches 13, then sorts with gaps 4 and 1.
    int h = 1;
    while (h <= n) h = 3 * h + 1;
    while (h > 2) {
        h = h / 3;
        for (int i = h; i <= n - 1; ++i) {
            int j = i - h;
            while (j >= 0) {
                // Strictly less, so equal keys stay put and end the walk.
                if (keys[j + h] < keys[j]) {
                    std::swap(keys[j + h], keys[j]);
                    std::swap(order[j + h], order[j]);
                    j = j - h;
                } else {
                    break;
                }
            }
        }
    }
    return order;
}

struct CKeyedArray {
    explicit CKeyedArray(const std::vector<int>& keys) {
        for (size_t i = 0; i < keys.size(); ++i) m_array.Add(new CKeyed(keys[i], static_cast<int>(i)));
    }
    // The array does not delete its elements when destroyed, so this helper must.
    ~CKeyedArray() { m_array.DeleteAll(); }
    std::vector<int> Tags() const {
        std::vector<int> tags;
        for (int i = 0; i < m_array.GetSize(); ++i) tags.push_back(m_array.GetItem<CKeyed>(i)->m_tag);
        return tags;
    }
    CObjectArray m_array;
};

}  // namespace

TEST(ObjectArraySort, MatchesTheGappedInsertionOnRandomArraysWithDuplicates) {
    std::mt19937 generator(12345);
    for (int trial = 0; trial < 400; ++trial) {
        // Sizes run from 0 to 129, enough to reach gap 121, with at most 12 distinct keys. The
        // fixed seed makes a failure repeatable.
        const int size = static_cast<int>(generator() % 130);
        const int range = 1 + static_cast<int>(generator() % 12);
        std::vector<int> keys(static_cast<size_t>(size));
        for (int& key : keys) key = static_cast<int>(generator() % static_cast<unsigned>(range));
        CKeyedArray array(keys);
        array.m_array.Sort(CmpKeyAscending);
        ASSERT_EQ(array.Tags(), ReferenceShellSort(keys)) << "size " << size << " range " << range;
    }
}

TEST(ObjectArraySort, FiveOnesBehindAFiveBringTheLastOneToTheFront) {
    CKeyedArray array({5, 1, 1, 1, 1});
    array.m_array.Sort(CmpKeyAscending);
    // Gap 4 swaps the 5 at index 0 with the 1 at index 4, which puts tag 4 ahead of the equal keys
    // 1, 2 and 3. Gap 1 then finds nothing to move.
    EXPECT_EQ(array.Tags(), (std::vector<int>{4, 1, 2, 3, 0}));
}

TEST(ObjectArraySort, FewerThanFiveElementsSortStably) {
    CKeyedArray array({2, 1, 2, 1});
    array.m_array.SortBy(CmpKeyAscending);
    // With four elements gap 4 has no pair to compare, so gap 1 does all the work and equal keys
    // keep their order.
    EXPECT_EQ(array.Tags(), (std::vector<int>{1, 3, 0, 2}));
}

TEST(ObjectArraySort, EmptyAndSingleArraysNeverCallTheComparator) {
    g_compareCalls = 0;
    CKeyedArray empty({});
    empty.m_array.Sort(CmpKeyAscending);
    CKeyedArray single({7});
    single.m_array.Sort(CmpKeyAscending);
    EXPECT_EQ(g_compareCalls, 0);
    EXPECT_EQ(single.Tags(), (std::vector<int>{0}));
}

TEST(ObjectArraySort, AComparatorThatNeverAnswersLessKeepsTheOrder) {
    CKeyedArray array({3, 9, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7});
    g_compareCalls = 0;
    array.m_array.Sort(CmpNever);
    EXPECT_GT(g_compareCalls, 0);
    // Fifteen equal keys give the reference nothing to swap, so the expected order is 0 to 14.
    EXPECT_EQ(array.Tags(), ReferenceShellSort(std::vector<int>(15, 0)));
}

TEST(ObjectArray, DeleteAllSkipsNullElementsAndEmptiesTheArray) {
    CObjectArray array;
    array.Add(new CKeyed(1, 0));
    array.Add(nullptr);
    array.Add(new CKeyed(2, 2));
    array.DeleteAll();
    EXPECT_EQ(array.GetSize(), 0);
    array.DeleteAll();
    EXPECT_EQ(array.GetSize(), 0);
}

TEST(ObjectArray, DestroyingAnArrayLeavesItsElementsAlive) {
    auto element = std::make_unique<CKeyed>(4, 9);
    {
        // If the array deleted what it holds, the read below would touch freed memory and the
        // unique_ptr would delete the element a second time.
        CTeamArray borrowed;
        borrowed.Add(element.get());
    }
    EXPECT_EQ(element->m_key, 4);
}
