/*
 * Checks the rules of KeyedFile one at a time: key order, reuse of slots, damage and creation. The
 * files are made in a temporary directory and read back in key or record order. Two tests go
 * behind the class with SQL on the .DAT file, which is an SQLite database, to show what it accepts
 * from outside and what it reports as damage.
 */
#include <gmock/gmock.h>

#include "database/data_files/shared_files.h"
#include "platform/files/sqlite.h"
#include "tests/support/data.h"

namespace tunebook {
namespace {

using testing::ElementsAre;

class Files : public testing::Test {
 protected:
  static Strings in_order(KeyedFile& file, const FileKey& key) {
    Strings records;
    for (file.set(key); !failed(file.next());) records.push_back(describe_record(file));
    return records;
  }

  TemporaryDirectory directory;
  SharedFiles files{directory.path()};
};

TEST_F(Files, KeysIgnoreTheCaseOfPlainLettersAndLeaveBlankValuesOut) {
  KeyedFile& file = files.LICENSEE;
  must(file.create());
  // Letters compare as capitals, so ABC comes before A_, as B does before the underline, while é
  // and É stay two values. Records 6 and 7 have blank names, which are neither listed nor taken
  // for duplicates.
  add_records(file, {"1|abc", "2|AB", "3|é", "4|É", "5|A_", "6", "7"});
  EXPECT_THAT(in_order(file, LIC::LICENSEE_KEY),
              ElementsAre("2|AB", "1|abc", "5|A_", "3|é", "4|É"));
  fill_record(file, "8|ab");
  EXPECT_EQ(file.add(), FileError::DuplicateKey);
  EXPECT_EQ(file.count(LIC::LICENSES_KEY), 7);
}

TEST_F(Files, NumbersAreInOrderOfValue) {
  must(files.SCANLIST.create());
  // Seven records go in and six are listed, because zero counts as blank.
  add_records(files.SCANLIST, {"25.6", "-3", "0.0001", "0", "9999.9999", "-20", "25.5999"});
  EXPECT_THAT(in_order(files.SCANLIST, SCN::FREQ_KEY),
              ElementsAre("-20.0000", "-3.0000", "0.0001", "25.5999", "25.6000", "9999.9999"));
}

TEST_F(Files, ThePublicTablesAloneMakeADataFile) {
  // SQLite takes a file of no bytes for an empty database.
  write_file(directory / "STATES.DAT", "");
  Connection(directory / "STATES.DAT").execute(R"(
    CREATE TABLE header (record_length, key_count, memo_length, reuses_slots, declaration, stamp);
    CREATE TABLE record (number INTEGER PRIMARY KEY, image BLOB NOT NULL);
    CREATE TABLE free_slot (freed INTEGER PRIMARY KEY, number INTEGER NOT NULL);
    INSERT INTO header VALUES (22, 2, 0, 1, '', 0);
    INSERT INTO record VALUES (3, CAST('NVNevada              ' AS BLOB));
    INSERT INTO free_slot VALUES (1, 2), (2, 1);)");
  ASSERT_EQ(files.STATES.open(), FileError::KeysMustBeRebuilt);
  files.STATES.build_keys([] {});
  // Slot 1 was freed last, so California gets it, Utah gets 2, and Arizona gets the new number 4.
  add_records(files.STATES, {"CA|California", "UT|Utah", "AZ|Arizona"});
  EXPECT_THAT(records_of(files.STATES),
              ElementsAre("CA|California", "UT|Utah", "NV|Nevada", "AZ|Arizona"));

  Connection reader(directory / "STATES.DAT");
  Statement select(reader, "SELECT image FROM record WHERE number = 2");
  auto row = select.query();
  ASSERT_TRUE(row.step());
  EXPECT_EQ(row.bytes(0), "UTUtah                ");
}

TEST_F(Files, ARecordChangedBehindItsKeyIsDamageAndNotTheEndOfTheFile) {
  must(files.STATES.create());
  add_records(files.STATES, {"CA|California", "NV|Nevada"});
  // The key still names record 2. An ordinary error would look like the end of the file to
  // in_order(), so reading must throw.
  Connection(directory / "STATES.DAT").execute("DELETE FROM record WHERE number = 2");
  EXPECT_THAT([&] { in_order(files.STATES, STA::STATES_KEY); },
              testing::ThrowsMessage<FatalError>("STATES.K01: INVALID KEY FILE"));
}

TEST_F(Files, CreatingNeverEmptiesAFile) {
  must(files.STATES.create());
  add_records(files.STATES, {"CA|California"});
  EXPECT_EQ(files.STATES.create(), FileError::AccessDenied);
  EXPECT_THAT(records_of(files.STATES), ElementsAre("CA|California"));
}

}  // namespace
}  // namespace tunebook
