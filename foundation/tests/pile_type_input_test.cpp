/*
 * Checks how the texts of a pile type form become a Kcoc, how the pile types of a model are listed
 * as rows, and how deletion and restoring keep the references to them right. The form tests run
 * texts through ReadPileTypeForm, which reports the refused field and its message. The list tests
 * work on a Model whose foundations hold pile types and boreholes by index, so removing an entry
 * must renumber the references behind it. A snapshot taken before such edits brings back both the
 * list and the references.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "foundation/pile_type_input.h"

namespace zeb {
namespace {

// Three pile types; foundation 1 at joint 101 uses type 3, foundation 2 at
// joint 102 uses type 2 and soil profile 2.
Model ThreeTypes() {
  // The lists count from 1 with slot 0 unused, so resize(4) makes three types. Index 0 in a
  // reference means none chosen.
  Model m;
  m.Nodes.resize(3);
  m.Nodes[1].Number = 101;
  m.Nodes[2].Number = 102;
  m.PileTypes.resize(4);
  m.PileTypes[1].Name = "A";
  m.PileTypes[2].Name = "B";
  m.PileTypes[3].Name = "C";
  m.Boreholes.resize(4);
  m.Boreholes[1].Name = "MK-1";
  m.Boreholes[2].Name = "MK-2";
  m.Boreholes[3].Name = "MK-3";
  m.Foundations.resize(3);
  // Joint is an index into Nodes, while messages show the node's Number: joint 1 reads as 101.
  m.Foundations[1].Joint = 1;
  m.Foundations[1].PileTypeIndex = 3;
  m.Foundations[1].BoreholeIndex = 3;
  m.Foundations[2].Joint = 2;
  m.Foundations[2].PileTypeIndex = 2;
  m.Foundations[2].BoreholeIndex = 2;
  // CurrentFoundation holds a reference of its own, which has to follow a deletion just as those
  // in Foundations do.
  m.CurrentFoundation.PileTypeIndex = 3;
  return m;
}

// The pile the window offers first is the same pile in every model: 7 m
// long, 0.2 m across, 15 T each way (15000 kG, 147.1 kN).
TEST(PileTypeForm, DefaultsAreTheSamePileInEveryUnit) {
  // Each tuple gives the length unit, the force unit, and how many of them make a metre and a
  // tonne. In mm the length reads 7000, and 7000 / 1000 = 7.
  for (auto [length, force, metre, tonne] : {std::tuple{kLengthM, kForceT, 1.0, 1.0},
                                             std::tuple{kLengthCm, kForceKg, 100.0, 1000.0},
                                             std::tuple{kLengthMm, kForceKn, 1000.0, 9.80665}}) {
    SCOPED_TRACE(metre);
    Model m;
    m.LengthUnit = static_cast<std::uint8_t>(length);
    m.ForceUnit = static_cast<std::uint8_t>(force);
    Kcoc p;
    ASSERT_TRUE(ReadPileTypeForm(PileTypeFormDefaults(m), p).ok());
    EXPECT_NEAR(p.Length / metre, 7, 1e-5);
    EXPECT_NEAR(p.Size / metre, 0.2, 1e-6);
    EXPECT_NEAR(p.CompressionCapacity / tonne, 15, 1e-4);
    EXPECT_NEAR(p.UpliftCapacity / tonne, 15, 1e-4);
  }
  EXPECT_EQ(PileTypeFormDefaults(Model{}).size, "0.2");
}

TEST(PileTypeForm, ReadsTheDefaultsAndMendsTheBarCount) {
  Kcoc p;
  ASSERT_TRUE(ReadPileTypeForm(PileTypeForm{}, p).ok());
  EXPECT_EQ(p.Length, 7.0f);
  EXPECT_EQ(p.Size, 0.2f);
  EXPECT_EQ(p.PileShape, 0);
  // Grade and steel group count from 1 in their lists, whereas 0 is a real choice for shape and
  // installation.
  EXPECT_EQ(p.ConcreteGrade, 3);  // "250"
  EXPECT_EQ(p.SteelGroup, 6);     // "CII"
  EXPECT_EQ(p.Installation, 0);   // "Đóng"
  EXPECT_EQ(p.BarDiameter, 14.0f);
  EXPECT_EQ(p.BarCount, 4);
  EXPECT_EQ(p.CapacityMethod, 5);
  EXPECT_EQ(p.CompressionCapacity, 15.0f);
  EXPECT_EQ(p.UpliftCapacity, 15.0f);

  // A count of zero is a valid number, so it is replaced by 4 instead of being refused.
  PileTypeForm zero;
  zero.barCount = "0";
  ASSERT_TRUE(ReadPileTypeForm(zero, p).ok());
  EXPECT_EQ(p.BarCount, 4);  // a pile without bars is not a type
}

TEST(PileTypeForm, CapacitiesAreReadOnlyWhenTyped) {
  Kcoc p;
  // With a computed method the capacity texts are skipped: the bad one raises no refusal and the
  // 40 already in the pile survives.
  p.CompressionCapacity = 40;
  PileTypeForm f;
  f.method = 3;  // CPT
  f.compression = "not read";
  f.uplift = "";
  ASSERT_TRUE(ReadPileTypeForm(f, p).ok());
  EXPECT_EQ(p.CapacityMethod, 3);
  EXPECT_EQ(p.CompressionCapacity, 40.0f);
}

TEST(PileTypeForm, ATextThatIsNoNumberIsRefusedAndNothingChanges) {
  const struct {
    const char* what;
    // A pointer to member lets one loop spoil a different text per case while the others keep
    // their valid defaults. The default method 5 is what makes the two capacity texts count.
    std::string PileTypeForm::*field;
    PileTypeField refused;
    const char* message;
  } cases[] = {
      {"size", &PileTypeForm::size, PileTypeField::Size, "Sai kiểu dữ liệu kích thước cọc."},
      {"length", &PileTypeForm::length, PileTypeField::Length, "Sai kiểu dữ liệu chiều dài cọc."},
      {"diameter", &PileTypeForm::barDiameter, PileTypeField::BarDiameter, "Sai kiểu dữ liệu đường kính thép."},
      {"count", &PileTypeForm::barCount, PileTypeField::BarCount, "Sai kiểu dữ liệu số thanh thép."},
      {"compression", &PileTypeForm::compression, PileTypeField::Compression,
       "Sai kiểu dữ liệu sức chịu tải nén."},
      {"uplift", &PileTypeForm::uplift, PileTypeField::Uplift, "Sai kiểu dữ liệu sức chịu tải nhổ."},
  };
  for (const auto& c : cases) {
    Kcoc p;
    p.Name = "kept";
    // 9 differs from the form's default 7, so a reader that stored the length before finding a
    // later bad text, such as uplift, would show here.
    p.Length = 9;
    PileTypeForm f;
    // No number either way: 1.0005 or 10005 ("1,5" is read as 1.5).
    f.*c.field = "1.000,5";
    const PileTypeCheck check = ReadPileTypeForm(f, p);
    EXPECT_EQ(check.field, c.refused) << c.what;
    EXPECT_EQ(check.message, c.message) << c.what;
    EXPECT_EQ(p.Length, 9.0f) << c.what;
  }
}

TEST(PileTypeRowsTest, NamesEmptyTypesByShapeRowAndSize) {
  Model m;
  m.PileTypes.resize(3);
  m.PileTypes[1].Name = "Cọc A";
  Kcoc& square = m.PileTypes[2];
  square.Size = 0.3f;  // 300 mm
  square.Length = 12.5f;
  square.BarCount = 8;
  square.BarDiameter = 16;
  square.ConcreteGrade = 4;
  square.SteelGroup = 2;
  square.Installation = 2;
  square.CapacityMethod = 5;
  square.CompressionCapacity = 45.5f;
  // Grade 4 picks the fourth name, "300", and steel group 2 the second, "AII".
  const auto rows = PileTypeRows(m, {"150", "200", "250", "300"}, {"AI", "AII"});
  ASSERT_EQ(rows.size(), 2u);
  // The made-up name is stored in the model as well as shown: CV for square, row 2, 0.3 m as 300
  // mm.
  EXPECT_EQ(m.PileTypes[2].Name, "CV-2-300");
  const std::array<std::string, 13> expected = {"2",  "CV-2-300", "Vuông", "0.30", "12.50", "8",   "16",
                                                "Nhồi", "300",    "AII",   "Nhập", "45.50", "0.00"};
  EXPECT_EQ(rows[1], expected);
  Kcoc round;
  round.PileShape = 1;
  round.Size = 0.6f;
  EXPECT_EQ(DefaultPileTypeName(round, 7, kLengthM), "CT-7-600");
}

TEST(PileTypeDelete, LaterTypesAndTheirReferencesMoveUp) {
  Model m = ThreeTypes();
  // A reference of 0 must stay 0 when later types move up, which is checked below.
  m.Foundations[2].PileTypeIndex = 0;  // types 1 and 2 are free
  std::string message;
  ASSERT_TRUE(DeletePileType(m, 1, message));
  EXPECT_TRUE(message.empty());
  ASSERT_EQ(m.PileTypeCount(), 2u);
  EXPECT_EQ(m.PileTypes[1].Name, "B");
  EXPECT_EQ(m.PileTypes[2].Name, "C");
  // Type 3 became type 2 when type 1 went, so the index drops by one and still means the same
  // pile.
  EXPECT_EQ(m.Foundations[1].PileTypeIndex, 2);  // still "C"
  EXPECT_EQ(m.Foundations[2].PileTypeIndex, 0);
  EXPECT_EQ(m.CurrentFoundation.PileTypeIndex, 2);
  // Only two types remain. This refusal leaves the message empty, unlike that of a type in use.
  EXPECT_FALSE(DeletePileType(m, 3, message));  // out of range
  EXPECT_TRUE(message.empty());
}

TEST(PileTypeDelete, ATypeInUseIsKeptAndTheMessageNamesItsJoint) {
  Model m = ThreeTypes();
  const Model before = m;
  std::string message;
  EXPECT_FALSE(DeletePileType(m, 2, message));
  EXPECT_EQ(message, "Loại cọc đang dùng cho móng tại nút 102.");
  EXPECT_EQ(m.PileTypeCount(), 3u);
  EXPECT_EQ(m.Foundations[1].PileTypeIndex, 3);
  EXPECT_FALSE(DeleteBorehole(m, 3, message));
  EXPECT_EQ(message, "Mũi khoan đang dùng cho móng tại nút 101.");
  // No foundation uses borehole 1, so it goes and the references 3 and 2 become 2 and 1.
  ASSERT_TRUE(DeleteBorehole(m, 1, message));
  EXPECT_EQ(m.Boreholes[1].Name, "MK-2");
  EXPECT_EQ(m.Foundations[1].BoreholeIndex, 2);
  EXPECT_EQ(m.Foundations[2].BoreholeIndex, 1);
  EXPECT_EQ(before.BoreholeCount(), 3u);
}

TEST(PileTypeSnapshotTest, RestoresTheListAndTheReferences) {
  Model m = ThreeTypes();
  // Type 2 has to be free, or the deletion below would be refused.
  m.Foundations[2].PileTypeIndex = 0;
  const PileTypeSnapshot opened = TakePileTypes(m);
  std::string message;
  ASSERT_TRUE(DeletePileType(m, 2, message));
  // After the deletion an edit in place follows, so restoring must bring back the contents of the
  // types as well as their number.
  m.PileTypes[1].Length = 99;
  RestorePileTypes(m, opened);
  ASSERT_EQ(m.PileTypeCount(), 3u);
  EXPECT_EQ(m.PileTypes[2].Name, "B");
  EXPECT_EQ(m.PileTypes[1].Length, 0.0f);
  // The deletion had moved this reference to 2; restoring the list alone would leave it pointing
  // at "B".
  EXPECT_EQ(m.Foundations[1].PileTypeIndex, 3);
  EXPECT_EQ(m.CurrentFoundation.PileTypeIndex, 3);
}

}  // namespace
}  // namespace zeb
