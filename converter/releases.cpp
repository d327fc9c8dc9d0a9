/*
 * Lists the old releases that can be converted and describes, for each, how its fields map to the
 * current ones. A row of the list pairs old record layouts with current ones and names the routine
 * to run. That routine does no work of its own but hands convert a description of the mapping. In
 * it, .references names old code and name fields with the current keys, .fields pairs a current
 * field with its old source, and .names does so where the old record held a name and the current
 * one holds a code.
 */
#include "converter/conversion.h"
#include "converter/old_layouts.h"

namespace tunebook {

// clang-format off

const std::vector<Release>& releases() {
  // Built on the first call and kept until the program ends, so the pointer from chosen_release
  // stays valid.
  static const std::vector<Release> all{
      {"1.00", {{SN1::RECORD, SCN::RECORD}, {TP1::RECORD, TYP::RECORD}, {AE1::RECORD, ARE::RECORD}},
       CONVERTS_100},
      {"1.12", {{SC1::RECORD, SCN::RECORD}, {TY1::RECORD, TYP::RECORD}, {AR1::RECORD, ARE::RECORD}},
       CONVERTS_112},
      {"2.00", {{SC2::RECORD, SCN::RECORD}, {CO2::RECORD, COU::RECORD}, {TR2::RECORD, TRA::RECORD},
                {ST2::RECORD, STA::RECORD}},
       CONVERTS_200},
  };
  return all;
}

// These records spell out licensee, county and city, so each needs the keys of the reference file
// in which its code is found.
void CONVERTS_100(Converter& app) {
  convert(app, {
      .references = {
          {"Types File", TP1::TYPE_SERVICE, TP1::TYPE_DESCRIB, type_keys},
          {"Areas File", AE1::AREA_SERVICE, AE1::AREA_DESCRIB, area_keys},
      },
      .fields = {
          {SCN::FREQUENCY, SN1::FREQUENCY},       {SCN::STATE, SN1::STATE},
          {SCN::CALL_SIGN, SN1::CALL_SIGN},       {SCN::USAGE_LEVEL, SN1::USAGE_LEVEL},
          {SCN::TYPE_SERVICE, SN1::TYPE_SERVICE}, {SCN::AREA_SERVICE, SN1::AREA_SERVICE},
          {SCN::COMMENTS, SN1::COMMENTS},  // as one text: its lines were shorter
      },
      .names = {
          {SCN::LICENSEE, SN1::LICENSEE_NAME, licensee_keys},
          {SCN::COUNTY, SN1::COUNTY_NAME, county_keys},
          {SCN::CITY, SN1::CITY_NAME, city_keys},
      },
  });
}

void CONVERTS_112(Converter& app) {
  // The same mapping as for 1.00, read from this release's own layouts.
  convert(app, {
      .references = {
          {"Types File", TY1::TYPE_SERVICE, TY1::TYPE_DESCRIB, type_keys},
          {"Areas File", AR1::AREA_SERVICE, AR1::AREA_DESCRIB, area_keys},
      },
      .fields = {
          {SCN::FREQUENCY, SC1::FREQUENCY},       {SCN::STATE, SC1::STATE},
          {SCN::CALL_SIGN, SC1::CALL_SIGN},       {SCN::USAGE_LEVEL, SC1::USAGE_LEVEL},
          {SCN::TYPE_SERVICE, SC1::TYPE_SERVICE}, {SCN::AREA_SERVICE, SC1::AREA_SERVICE},
          {SCN::COMMENTS, SC1::COMMENTS},
      },
      .names = {
          {SCN::LICENSEE, SC1::LICENSEE_NAME, licensee_keys},  // cut to 20 characters
          {SCN::COUNTY, SC1::COUNTY_NAME, county_keys},
          {SCN::CITY, SC1::CITY_NAME, city_keys},
      },
  });
}

void CONVERTS_200(Converter& app) {
  // Licensee, city and county are copied as they are, like the other fields, so there is no .names
  // here.
  convert(app, {
      .references = {
          {"City  File", TR2::TRAN_CITY_ID, TR2::CITY_NAMES, city_keys},
          {"Counties  ", CO2::COUNTY_IDENT, CO2::COUNTY_NAMES, county_keys},
          {"States    ", ST2::STATE_ABRV, ST2::STATE_NAME, state_keys},
      },
      .fields = {
          {SCN::FREQUENCY, SC2::FREQUENCY},       {SCN::LICENSEE, SC2::LICENSEE},
          {SCN::CITY, SC2::CITY},                 {SCN::COUNTY, SC2::COUNTY},
          {SCN::STATE, SC2::STATE},               {SCN::CALL_SIGN, SC2::CALL_SIGN},
          {SCN::USAGE_LEVEL, SC2::USAGE_LEVEL},   {SCN::TYPE_SERVICE, SC2::TYPE_SERVICE},
          {SCN::AREA_SERVICE, SC2::AREA_SERVICE}, {SCN::COMMENTS, SC2::COMMENTS},
      },
  });
}

// clang-format on

const Release* chosen_release(const Converter& app) {
  // The level must match exactly; one that is not listed gives a null pointer, which the caller
  // has to test for.
  for (const Release& release : releases()) {
    if (release.level == app.RELEASE_LEVEL) return &release;
  }
  return nullptr;
}

}  // namespace tunebook
