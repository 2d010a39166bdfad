// SPDX-License-Identifier: GPL-3.0-or-later
#include <BraxCore/StableSorted.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using brax::stableSorted;

namespace {

// Pairs each sort key with the element's original index, so a test can see where elements with
// equal keys ended up.
struct Keyed {
    int key;
    int position;
};

// Position is the index in keys; for example, {2, 1, 2} gives (2,0), (1,1), (2,2).
std::vector<Keyed> keyed(const std::vector<int>& keys) {
    std::vector<Keyed> items;
    for (std::size_t i = 0; i < keys.size(); ++i)
        items.push_back({keys[i], static_cast<int>(i)});
    return items;
}

// Lists the original indices in output order, which turns the relative order of equal keys into a
// vector that can be compared.
std::vector<int> positions(const std::vector<Keyed>& items) {
    std::vector<int> result;
    for (const Keyed& item : items)
        result.push_back(item.position);
    return result;
}

} // namespace

TEST(StableSorted, StrictPredicateKeepsEqualKeysInInputOrder) {
    const auto input = keyed({2, 1, 2, 0, 1, 2});
    const auto sorted =
        stableSorted(input, [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    // Key 0 is at position 3, key 1 at positions 1 and 4, and key 2 at positions 0, 2 and 5; with
    // a strict predicate each group keeps its input order, giving {3, 1, 4, 0, 2, 5}.
    EXPECT_EQ(positions(sorted), (std::vector<int>{3, 1, 4, 0, 2, 5}));
}

TEST(StableSorted, PredicateTrueForEqualKeysReversesThem) {
    const auto input = keyed({2, 1, 2, 0, 1, 2});
    const auto sorted =
        stableSorted(input, [](const Keyed& a, const Keyed& b) { return a.key <= b.key; });
    // With <= each group of equal keys comes out reversed: key 1 gives 4, 1 and key 2 gives 5, 2,
    // 0.
    EXPECT_EQ(positions(sorted), (std::vector<int>{3, 4, 1, 5, 2, 0}));
}

TEST(StableSorted, LargeInputsFollowTheSameRulesAcrossMergedRuns) {
    // Long enough to need several merge passes: equal keys are spread over every run.
    std::vector<int> keys;
    for (int i = 0; i < 1000; ++i)
        keys.push_back((i * 7919) % 13);
    const auto input = keyed(keys);
    const auto strict =
        stableSorted(input, [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    const auto lenient =
        stableSorted(input, [](const Keyed& a, const Keyed& b) { return a.key <= b.key; });
    // Adjacent pairs must have non-decreasing keys; within equal keys, positions rise under the
    // strict predicate and fall under the lenient one.
    for (std::size_t i = 1; i < input.size(); ++i) {
        ASSERT_LE(strict[i - 1].key, strict[i].key);
        ASSERT_LE(lenient[i - 1].key, lenient[i].key);
        if (strict[i - 1].key == strict[i].key) {
            ASSERT_LT(strict[i - 1].position, strict[i].position);
        }
        if (lenient[i - 1].key == lenient[i].key) {
            ASSERT_GT(lenient[i - 1].position, lenient[i].position);
        }
    }
}

// Each value equals its position, so a < b means the earlier element was passed first; the test
// requires every call to pass the later element first, which is why a predicate true for equal
// keys reverses them.
TEST(StableSorted, AsksWithTheLaterElementFirst) {
    const std::vector<int> input{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                                 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};
    // Elements are their own positions; the predicate records how it was asked.
    bool askedEarlierFirst = false;
    stableSorted(input, [&](int a, int b) {
        askedEarlierFirst |= a < b;
        return false;
    });
    EXPECT_FALSE(askedEarlierFirst);
}

TEST(StableSorted, EmptyInputAndThrowingPredicate) {
    const std::vector<std::string> empty;
    EXPECT_TRUE(
        stableSorted(empty, [](const std::string&, const std::string&) { return true; }).empty());

    const std::vector<int> input{3, 1, 2};
    EXPECT_THROW(stableSorted(input, [](int, int) -> bool { throw std::runtime_error("no"); }),
                 std::runtime_error);
    // The exception reaches the caller, and the const input is left in its original order.
    EXPECT_EQ(input, (std::vector<int>{3, 1, 2}));
}
