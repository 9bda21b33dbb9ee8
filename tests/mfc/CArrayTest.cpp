/*
 * Checks how CArray and CStringArray treat indices and growth. Bad indices and self-append must
 * raise an invalid-argument exception, which throwsInvalidArgument turns into a bool, and must
 * leave the array as it was. Growing calls must fill the gap they open with default elements.
 */
#include "afxcoll.h"
#include "afxtempl.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The framework throws by pointer; the catcher deletes what it caught.
// Returns whether an invalid-argument exception came out.
bool throwsInvalidArgument(const std::function<void()>& action)
{
    // Only this pointer type is caught, so another exception leaves the helper and fails the test
    // instead of returning false.
    try {
        action();
    } catch (CInvalidArgException* e) {
        e->Delete();
        return true;
    }
    return false;
}

TEST(CArray, EveryIndexOutsideTheArrayIsAnInvalidArgument)
{
    CArray<int> numbers;
    numbers.Add(1);
    numbers.Add(2);
    // The const reference selects the const overload of operator[].
    const CArray<int>& constant = numbers;
    // The cases share one array of size 2, so index 2 is the first invalid one; RemoveAt(1, 2)
    // would need elements 1 and 2.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"GetAt(-1)", [&] { numbers.GetAt(-1); }},
        {"GetAt(size)", [&] { numbers.GetAt(2); }},
        {"operator[] (size)", [&] { numbers[2] = 5; }},
        {"const operator[] (size)", [&] { (void)constant[2]; }},
        {"SetAt(size)", [&] { numbers.SetAt(2, 3); }},
        {"ElementAt(-1)", [&] { numbers.ElementAt(-1); }},
        {"RemoveAt past the end", [&] { numbers.RemoveAt(1, 2); }},
        {"SetAtGrow(-1)", [&] { numbers.SetAtGrow(-1, 0); }},
        {"SetSize(-1)", [&] { numbers.SetSize(-1); }},
    };
    for (const auto& [name, action] : cases) EXPECT_TRUE(throwsInvalidArgument(action)) << name;
    EXPECT_EQ(numbers.GetSize(), 2); // nothing changed on the way
    EXPECT_EQ(numbers[1], 2);
}

TEST(CArray, SetAtGrowFillsTheGapWithDefaultsAndMayCopyItsOwnElement)
{
    CStringArray names;
    names.Add("first");
    names.SetAtGrow(3, names[0]); // the element lives in the array that grows
    ASSERT_EQ(names.GetSize(), 4);
    EXPECT_EQ(names[3], "first");
    EXPECT_EQ(names[1], "");
    EXPECT_EQ(names[2], "");
    names.SetAtGrow(1, "second");
    EXPECT_EQ(names.GetSize(), 4);
}

TEST(CArray, AppendToItselfIsRefusedAndLeavesTheArray)
{
    CArray<int> numbers;
    numbers.Add(1);
    EXPECT_TRUE(throwsInvalidArgument([&] { numbers.Append(numbers); }));
    EXPECT_EQ(numbers.GetSize(), 1);

    CArray<int> more;
    more.Add(2);
    more.Add(3);
    EXPECT_EQ(numbers.Append(more), 1); // the index of the first appended element
    EXPECT_EQ(numbers.GetSize(), 3);
    EXPECT_EQ(numbers[2], 3);
}

TEST(CArray, InsertAtPastTheEndGrows)
{
    CArray<int> numbers;
    // Two copies of 7 go to indices 2 and 3, and indices 0 and 1 are filled with zeros, so the
    // size is 4.
    numbers.InsertAt(2, 7, 2);
    ASSERT_EQ(numbers.GetSize(), 4);
    EXPECT_EQ(numbers[0], 0);
    EXPECT_EQ(numbers[3], 7);
}

} // namespace
