#include <gtest/gtest.h>

#include "console/ScreenConfigDocument.h"
#include "EncoderDocumentInputsForTest.h"

using namespace vc::console;
using namespace vc::test;

TEST(ScreenDocument, EachProfileGivesItsDocument) {
  // Checks the three screen configuration builders against their golden documents, all built from
  // the same default station values.
  const StationValues station;
  const struct { vc::AnsiString (*build)(const StationFields&); const char* golden; } cases[] = {
      {BuildScreenConfig109, "screen-109.xml"},
      {BuildScreenConfig148, "screen-148.xml"},
      {BuildScreenConfig282, "screen-282.xml"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.build(station), Golden(c.golden)) << c.golden;
}

TEST(ScreenDocument, EmptyStationNameGivesAnEmptyGroupName) {
  StationValues station;
  station.nome.clear();
  // The expected text is the golden document with only the SourceGroup's Name attribute emptied,
  // so any other difference fails.
  EXPECT_EQ(BuildScreenConfig148(station),
            Replaced(Golden("screen-148.xml"), R"(<SourceGroup Name="Radio Exemplo" >)", R"(<SourceGroup Name="" >)"));
}
