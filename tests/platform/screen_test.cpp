/*
 * Checks where pop-ups go and what windows, the Ctrl-Break question and the editors do on the
 * screen. A scripted terminal supplies the keys and counts the beeps, and its grid of characters
 * and colours is compared with what is expected. For the editors, edit() opens a window, queues
 * the keys and runs the editor until a key ends it.
 */
#include "platform/screen/number_editor.h"
#include "platform/screen/text_editor.h"
#include "platform/values/endings.h"
#include "tests/support/pictures.h"
#include "tests/support/scripted_terminal.h"

namespace tunebook {
namespace {

TEST(PopUp, OpensAfterTheAreaUsedLastOrElseBeforeItOrElseCentred) {
  EXPECT_EQ(place_pop_up(7, 54, {2, 4, 1, 9}), (Point{3, 13}));
  // This one just fits: rows 19 to 25 and columns 27 to 80 reach the corner of the screen.
  EXPECT_EQ(place_pop_up(7, 54, {18, 18, 1, 9}), (Point{19, 27}));
  EXPECT_EQ(place_pop_up(7, 54, {19, 54, 1, 9}), (Point{12, 1}));
  // Rows and columns are placed separately. The 7 rows go before the area, at 25 - 7 = 18; the 54
  // columns fit neither after column 75 nor before column 50, and are centred at (80 - 54) / 2 + 1
  // = 14.
  EXPECT_EQ(place_pop_up(7, 54, {25, 50, 1, 26}), (Point{18, 14}));
  EXPECT_EQ(place_pop_up(22, 76, {5, 15, 1, 11}), (Point{2, 3}));
}

class OnScreen : public testing::Test {
 protected:
  // Says how the editing ended.
  Key edit(Editor& editor, Area field, const std::string& keys) {
    Window window(screen, Colour{});
    terminal.beeps = 0;
    terminal.type(keys);
    const Key key = editor.accept(window, field, {}, {});
    // Keys left over would mean that the editing ended too early.
    EXPECT_FALSE(terminal.has_keys()) << keys;
    return key;
  }

  ScriptedTerminal terminal;
  Screen screen{terminal};
};

TEST_F(OnScreen, WindowCastsAShadowAndPutsBackWhatLayBeneath) {
  screen.grid().fill(Grid::whole, {'.', {White, Blue}});
  const Grid before = screen.grid();
  {
    const Window window(screen, {.rows = 6,
                                 .columns = 10,
                                 .colour = {White, Red},
                                 .frame = Yellow,
                                 .cut_out = Area{4, 1, 2, 4},
                                 .corner = Point{}});
    EXPECT_EQ(picture_of(screen.grid(), {1, 1, 6, 10}), R"(
┌──────┐..
│      │..
└───┐  │..
....│  │..
....└──┘..
..........
)");
    std::string shadow;
    Area{1, 1, 6, 10}.for_each_point([&](Point at) {
      shadow += screen.grid().at(at).colour == Colour{LightGrey, Black} ? '#' : ' ';
    });
    // The shadow falls one row lower and two columns to the right, and changes the colour but not
    // the characters. The short piece in the fourth row comes from the edge above the cut-out.
    EXPECT_EQ(shadow,
              "          "
              "        ##"
              "        ##"
              "  ##    ##"
              "        ##"
              "      ####");
  }
  Grid::whole.for_each_point([&](Point at) { ASSERT_EQ(screen.grid().at(at), before.at(at)); });
}

TEST_F(OnScreen, CtrlBreakAsksWhetherToGoOn) {
  // x is no answer to the question and beeps; Enter goes on, and a is then the key read.
  terminal.type("<Ctrl-Break>x<Enter>a");
  EXPECT_EQ(screen.read_key(), key_of('a'));
  EXPECT_EQ(terminal.beeps, 1);
  for (const std::string quit : {"<Esc>", "<Ctrl-Esc>", "<Ctrl-Q>"}) {
    terminal.type("<Ctrl-Break>" + quit);
    EXPECT_THROW(screen.read_key(), ProgramEnded);
    EXPECT_THAT(terminal.grid, Shows("Ctrl-Break"));
    EXPECT_THAT(terminal.grid, Shows("Press Esc to quit program, Enter to continue"));
  }
}

TEST_F(OnScreen, EditsText) {
  struct Case {
    std::string before;
    TextOptions options;
    std::string keys;
    std::string after;
    int beeps = 0;
  };
  // Lines are 5 wide. Inserting XYZ before abc finds two spaces to use up, so X and Y go in and Z
  // beeps. In a memo box Enter moves to the next line, and ends the editing on the last.
  const std::vector<Case> cases{
      {"abc  ", {}, "X<Tab>", "Xbc  "},
      {"abc  ", {}, "<Ins>X<Down>", "Xabc "},
      {"abc  ", {.insert = true}, "XYZ<Enter>", "XYabc", 1},
      {"     ", {.capitals = true}, "abcdef<Enter>", "ABCDE", 1},
      {"     ", {}, "abcde<Backspace><Enter>", "abcd "},
      {"abcd ", {}, "<Right><Del><End>e<Left><Left><Backspace><Home>z<F5><Enter>", "zde  ", 1},
      {"abcde", {}, "<End><Left>X<Right><Right>Y<Enter>", "abcXY"},
      // A memo box of three lines.
      {"               ", {}, "abcdefg<Enter>h<Enter>", "abcdefg   h    "},
      {"               ", {}, "abcde<Enter>f<Tab>", "abcdef         "},
      {"abc  def  ghi  ", {}, "<Down><Del><Up><Ins>X<Tab>", "Xabc ef   ghi  "},
  };
  for (const auto& [before, options, keys, after, beeps] : cases) {
    TextEditor editor(before, 5, options);
    EXPECT_EQ(edit(editor, {1, 1, static_cast<int>(before.size()) / 5, 5}, keys), Key::Enter);
    EXPECT_EQ(editor.text(), after) << keys;
    EXPECT_EQ(terminal.beeps, beeps) << keys;
  }
}

TEST_F(OnScreen, EditsNumbers) {
  // A digit typed first replaces the old value, while Backspace edits it: 146.52 becomes 146.5 and
  // then 146.55. Of 12345.67891 the 5 and the last 1 are refused, as four digits fit on either
  // side of the point.
  const std::vector<std::tuple<std::string, std::string, int>> cases{
      {"", " 146.5200", 0},      {"7", "   7.0000", 0},
      {".25", "   0.2500", 0},   {"12345.67891", "1234.6789", 2},
      {"1.2.x", "   1.2000", 2}, {"<Backspace>5", " 146.5500", 0},
      {"<Del>", "   0.0000", 0},
  };
  for (const auto& [keys, after, beeps] : cases) {
    // The value is held in ten-thousandths, so 146'5200 is 146.5200.
    NumberEditor editor(146'5200, {4, 4});
    edit(editor, {1, 1, 1, 9}, keys + "<Enter>");
    EXPECT_EQ(editor.text(), after) << keys;
    EXPECT_EQ(terminal.beeps, beeps) << keys;
  }
}

}  // namespace
}  // namespace tunebook
