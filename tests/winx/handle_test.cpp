// Handles: a live handle is found whatever its slot's generation, a stale or
// made-up one is refused.
#include <gtest/gtest.h>

#include "internal.h"

namespace {

using namespace winx;

struct Record {
    bool used = false;
    uint32_t generation = 0;
};

TEST(HandleTest, LiveHandlesAreFoundAfterAnyNumberOfReuses) {
    // A generation past 2^24 no longer fits the handle's 24 bits: the
    // comparison must use the width the handle stores.
    const uint32_t generations[] = {0, 1, 0xFFFFFF, 0x1000000, 0x1000005, 0xFFFFFFFF};
    for (uint32_t generation : generations) {
        std::vector<Record> table(3);
        table[2] = Record{true, generation};
        HDC live = MakeHandle<HDC>(KIND_DC, 2, generation);
        EXPECT_EQ(LookUpRecord(table, live, KIND_DC), &table[2]) << "generation " << generation;
        HDC stale = MakeHandle<HDC>(KIND_DC, 2, generation - 1);
        EXPECT_EQ(LookUpRecord(table, stale, KIND_DC), nullptr) << "generation " << generation;
        EXPECT_EQ(LookUpRecord(table, MakeHandle<HDC>(KIND_GLRC, 2, generation), KIND_DC), nullptr)
            << "a handle of another kind";
        EXPECT_EQ(LookUpRecord(table, MakeHandle<HDC>(KIND_DC, 7, generation), KIND_DC), nullptr)
            << "a slot past the table";
    }
}

}   // namespace
