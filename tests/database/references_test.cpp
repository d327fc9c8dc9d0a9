/*
 * Runs one set of tests over six small code tables, taking from each row of siblings the reference
 * to test, the add form it should draw and the top of its printed listing. The fixture turns the
 * row into a keyed file and a pick list procedure, so the test bodies name no table. Records go
 * straight into the file, a string of keys drives the pick list, and the checks then read the
 * screen, the stored records or the print jobs.
 */
#include "database/references/references.h"

#include "tests/support/listener.h"

namespace tunebook {
namespace {

using testing::ElementsAre;

struct Sibling {
  const char* name;
  // Bound, not copied, so the object must outlive the array of rows.
  const Reference& reference;
  std::string form;     // rows 2 to 7, in an add
  std::string listing;  // lines 4 to 9
};

class References : public OpenDatabase, public testing::WithParamInterface<Sibling> {
 protected:
  KeyedFile& file() { return app->file_of(GetParam().reference.code()); }
  // GoogleTest sets the parameter before it constructs the fixture, so a member initializer may
  // already use it.
  Procedure table = GetParam().reference.pick_list;
};

// The raw strings open with a line break, so the text they are compared with has to begin with one
// too.
const std::array siblings{
    Sibling{"Types", types, R"(
│      Types of Service Provided      │
├───[     Record will be Added     ]──┤
│  Identifier for Service Type  [   ] │
│  Description [                    ] │
├─────────────────────────────────────┤
│  F1 for Help Screens  F10 for Print │
)",
            R"(
                    Listing of Service Types       Page   1

                    Service            Type of Service
                    Identifier         Description

                    10                 Name 10
)"},
    Sibling{"Areas", areas, R"(
│      Areas of Services Provided      │
├───[     Record will be Added     ]───┤
│  Identifier for Service Area  [   ]  │
│  Description [                    ]  │
├──────────────────────────────────────┤
│  F1 for Help Screen   F10 for Print  │
)",
            R"(
                      Listing of Service Areas    Page   1

                      Area            Service Area
                      Identifier      Description

                      10              Name 10
)"},
    Sibling{"Cities", cities, R"(
│       Modify City Information      │
├──[     Record will be Added     ]──┤
│  Identifier for City .... [     ]  │
│  City Name [                    ]  │
├────────────────────────────────────┤
│  F1 for HELP         F10 to PRINT  │
)",
            R"(
                        Listing of Cities        Page   1

                        City         City Names
                        Identifier

                        10           Name 10
)"},
    Sibling{"Licensees", licensees, R"(
│    Modify Licensees Information    │
├──[     Record will be Added     ]──┤
│  Identifier for Licensee  [     ]  │
│  Licensee  [                    ]  │
├────────────────────────────────────┤
│  F1 for HELP         F10 to PRINT  │
)",
            R"(
                        Listing of Licensees    Page   1

                        Licensee    Licensee
                        Identifier

                        10          Name 10
)"},
    Sibling{"Counties", counties, R"(
│      Modify County Information     │
├──[     Record will be Added     ]──┤
│  Identifier for County .. [     ]  │
│  County .. [                    ]  │
├────────────────────────────────────┤
│  F1 for HELP         F10 to PRINT  │
)",
            R"(
                   Listing of County Information      Page   1

                        County       County
                        Identifier

                        10           Name 10
)"},
    Sibling{"States", states, R"(
│      Modify State Information      │
├──[     Record will be Added     ]──┤
│  State Postal Abreviation .. [  ]  │
│  State ... [                    ]  │
├────────────────────────────────────┤
│  F1 for HELP         F10 to PRINT  │
)",
            R"(
                       Listing of States         Page   1

                       State         State Name
                       Abbreviation

                       10            Name 10
)"},
};
// GoogleTest accepts only letters, digits and underscores in these names, and no two alike, which
// limits what a row may be called.
INSTANTIATE_TEST_SUITE_P(Six, References, testing::ValuesIn(siblings),
                         [](const auto& sibling) { return sibling.param.name; });

TEST_P(References, FormRefusesBlanksAndDuplicates) {
  // Must come before any record is added: with the file empty, the pick list goes straight to its
  // add form without a key.
  expect_window(look(table), GetParam().form);
  add_records(file(), {"A|Alpha", "B|Bravo"});
  // Keys, text of the field left selected, and message. Names clash whatever their letter case, so
  // aLPHA is refused beside Alpha. In the last case A is first changed to B, which beeps, and then
  // back to A: a record's own code is no duplicate, so the cursor moves on to Alpha.
  const std::vector<std::tuple<std::string, std::string, std::string>> cases{
      {"<Ins><Enter>", "", "Record will be Added"},
      {"<Ins>B<Enter><F1><Esc>", "B", "CREATES DUPLICATE KEY"},
      {"<Ins>C<Enter>aLPHA<Up><Ctrl-Enter>", "aLPHA", "CREATES DUPLICATE KEY"},
      {"<Enter><Del>B<Enter><Del>A<Enter>", "Alpha", "Record will be Changed"},
  };
  for (const auto& [keys, field, message] : cases) {
    EXPECT_THAT(look(table, keys), Shows(message));
    EXPECT_EQ(selected_text(terminal.grid), field) << keys;
    EXPECT_EQ(terminal.beeps, 1) << keys;
  }
}

TEST_P(References, FormPrintsAndStillWritesItsOwnRecord) {
  add_records(file(), {"A|Alpha", "B|Bravo", "C|Charlie"});
  // Both forms print before they write. Printing goes through the same file, so it must lose
  // neither the typed "An " nor the place of the record to delete: Bravo goes, and Charlie stays.
  run(table, "<Enter><Enter>An <F10><Enter>b<Del><F10><Enter><Esc>");
  EXPECT_THAT(records_of(file()), ElementsAre("A|An Alpha", "C|Charlie"));
  EXPECT_THAT(printer.jobs, testing::SizeIs(2));
}

TEST_P(References, ListingHas28NamesToAPage) {
  // Adds 29 records, one more than a page holds, from the highest down, so that a listing in order
  // of entry would start with 38.
  for (int i = 38; i >= 10; --i) {
    add_records(file(), {std::to_string(i) + "|Name " + std::to_string(i)});
  }
  run(table, "<F10><Esc>");
  EXPECT_EQ(printed(4, 9), GetParam().listing);
  EXPECT_EQ(pages_printed(), 2);
  EXPECT_THAT(printed(63, 63), testing::HasSubstr("Name 37"));
  EXPECT_THAT(printed(70, 70), testing::HasSubstr("Page   2"));
  EXPECT_THAT(printed(75, 75), testing::HasSubstr("Name 38"));
}

}  // namespace
}  // namespace tunebook
