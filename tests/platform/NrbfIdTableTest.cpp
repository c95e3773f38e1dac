/*
 * Tests a table from 32-bit ids to unsigned values that refuses an id it already holds. One test
 * goes through chosen edge ids, the other fills the table with thousands, clears it and uses it
 * again. Stored values differ from id to id, so an entry found under the wrong id shows up as a
 * wrong number.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/NrbfIdTable.h"

namespace {

using platform::nrbf::IdTable;

// Small ids (the direct-mapped ones), ids far from 0 (the hashed ones) and the edges between.
const std::vector<std::int32_t> kIds = {1,    -1,    2,        -3,       127,       -128,
                                        128,  -129,  1000,     -1000,    INT32_MAX, INT32_MIN,
                                        4096, 65536, -2000000, 123456789};

TEST(NrbfIdTable, FindsWhatWasStoredAndRefusesAnIdTwice) {
  IdTable table;
  for (std::size_t i = 0; i < kIds.size(); ++i) {
    EXPECT_EQ(table.find(kIds[i]), nullptr) << kIds[i];
    EXPECT_TRUE(table.insert(kIds[i], static_cast<std::uint32_t>(i))) << kIds[i];
  }
  for (std::size_t i = 0; i < kIds.size(); ++i) {
    ASSERT_NE(table.find(kIds[i]), nullptr) << kIds[i];
    EXPECT_EQ(*table.find(kIds[i]), i) << kIds[i];
    // A refused insert must leave the first value in place, which the following line checks by
    // looking for i instead of 99.
    EXPECT_FALSE(table.insert(kIds[i], 99)) << kIds[i];
    EXPECT_EQ(*table.find(kIds[i]), i) << kIds[i];
  }
  // These three were never stored, but their negatives -3 and -129 were, so a table that dropped
  // the sign would find them.
  EXPECT_EQ(table.find(0), nullptr);
  EXPECT_EQ(table.find(3), nullptr);
  EXPECT_EQ(table.find(129), nullptr);
}

TEST(NrbfIdTable, KeepsEveryIdWhileGrowingAndForgetsThemAllOnClear) {
  IdTable table;
  table.insert(1, 0);
  table.clear();  // as after a stream read before
  // Enough hashed ids to grow the table several times, between small ones.
  for (std::int32_t n = 1; n <= 2000; ++n) {
    ASSERT_TRUE(table.insert(n, static_cast<std::uint32_t>(n)));
    // The offset keeps the values of negative ids at 5001 to 7000, apart from the 1 to 2000 of the
    // positive ones.
    ASSERT_TRUE(table.insert(-n, static_cast<std::uint32_t>(n + 5000)));
  }
  for (std::int32_t n = 1; n <= 2000; ++n) {
    ASSERT_NE(table.find(n), nullptr) << n;
    EXPECT_EQ(*table.find(n), static_cast<std::uint32_t>(n));
    ASSERT_NE(table.find(-n), nullptr) << -n;
    EXPECT_EQ(*table.find(-n), static_cast<std::uint32_t>(n + 5000));
  }
  table.clear();
  for (std::int32_t n = 1; n <= 2000; ++n) {
    EXPECT_EQ(table.find(n), nullptr) << n;
    EXPECT_EQ(table.find(-n), nullptr) << -n;
  }
  // 5 was stored before the clear and must be accepted as new, while 5000 lies beyond the ids used
  // so far.
  EXPECT_TRUE(table.insert(5, 1));
  EXPECT_TRUE(table.insert(5000, 2));
  EXPECT_EQ(*table.find(5), 1u);
  EXPECT_EQ(*table.find(5000), 2u);
}

}  // namespace
