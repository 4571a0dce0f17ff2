// Programs in the textbook style whose subject is the system around the
// window: the version, the locale's dates and settings, files and folders,
// the environment, MulDiv and the bounded strings, extra bytes and the window
// tree. Each winx build and its Windows build under Wine, played through the
// same steps, must agree in every box's texts.
#include "classic_support.h"
#include "robot_gtest.h"

namespace {

using namespace winetest;

struct Row {
    const char* program;   // tests/classic/<program>/
    Program steps;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.steps.name; }

const Row ROWS[] = {
    {"facts",
     {"facts",
      "Fakten",
      {280, 160},
      {},
      {box("Fenster", "OK"), CONTROLS, CLOSE},
      {},
      {},
      {box("Version", "OK"), box("Datum", "OK"), box("Dateien", "OK"), box("Umgebung", "OK"), box("Rechnen", "OK")}}},
};

class SystemProgramTest : public EndToEndTest, public testing::WithParamInterface<Row> {};

TEST_P(SystemProgramTest, AgreesWithItsWindowsBuildUnderWine) {
    const Row& row = GetParam();
    for (const std::string& variant : classic::variants()) {
        SCOPED_TRACE(row.program + variant);
        Winx winx = classic::winxBuild(row.program, variant);
        Wine wine = classic::windowsBuild(row.program, variant);
        Record first = play(winx, row.steps);
        expectAgreement(row.steps, first, play(wine, row.steps, &first));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, SystemProgramTest, testing::ValuesIn(ROWS),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.steps.name; });

}   // namespace
