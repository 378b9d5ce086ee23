#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "cad/draw.h"
#include "cad/dxf.h"
#include "cad/dxf_text.h"
#include "cad/tests/dxf_audit.h"
#include "core/notice.h"
#include "core/tests/special_files.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

fs::path TempDir() {
  fs::path d = fs::temp_directory_path() / ("zeb_cad_" + std::to_string(::getpid()));
  fs::create_directories(d);
  return d;
}

// Removes the test files when the run ends.
class TempDirCleanup : public ::testing::Environment {
 public:
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(TempDir(), ec);
  }
};
const auto* const kCleanup = ::testing::AddGlobalTestEnvironment(new TempDirCleanup);

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A document with one of everything the drawing code puts in.
CadDocument FullDocument() {
  CadDocument doc;
  SetupDrawingStyles(doc, 1000);
  doc.AddLayer("Steel").color = 4;
  CadRef r = 0;
  DrawLine(doc, r, 0, 0, 0, 6000, 0, 3000);
  AddXProperty(*doc.Find(r), "FRAME", kXInt32, 12);
  doc.Find(r)->color = 2;
  DrawCircle(doc, r, 100, 200, 150);
  DrawFilledDot(doc, 2, 500, 500, 300);
  doc.Add(CadArc({0, 0, 0}, 50, 0.25, 2.5));
  std::vector<double> X{0, 6000, 6000, 0, 0}, Y{0, 0, 0, 0, 0}, Z{0, 0, 3000, 3000, 0};
  DrawPolyline3D(doc, X, Y, Z, r);
  AddXProperty(*doc.Find(r), "SHELL", kXInt32, 3);
  doc.Find(r)->fill = 1;
  DrawPolyline(doc, {0, 100, 100, 0}, {0, 0, 200, 200}, r);
  RoundPolylineCorner(*doc.Find(r), 1, 20);
  RoundPolylineCorner(*doc.Find(r), 3, 20);
  doc.Find(r)->layer = "Steel";
  doc.Find(r)->width = 2;
  AddXProperty(*doc.Find(r), "", kXReal, 17);
  AddXText(*doc.Find(r), "", "Thep 5");
  AddXProperty(*doc.Find(r), "", kXReal, 2);
  DrawRect(doc, r, 10, 20, 300, -150);
  doc.Find(r)->fill = 12;
  doc.Find(r)->hatchPattern = "AR-CONC";
  doc.Find(r)->hatchScale = 0.8;
  doc.Find(r)->lineProperty = 104;
  DrawText3D(doc, "C12", r, 0, 0, 1500, 0, 125);
  doc.Find(r)->normal = {0, -1, 0};
  doc.Find(r)->style = "TextZEB";
  AddXProperty(*doc.Find(r), "FRAME_LABEL_COT", kXDistance, 0.0);
  DrawText3D(doc, "D7", r, 3000, 0, 3000, M_PI / 4, 125);
  doc.Find(r)->normal = {0.7071067811865476, -0.7071067811865476, 0};
  AddXProperty(*doc.Find(r), "FRAME_LABEL_DAM", kXDistance, M_PI / 4);
  AddXProperty(*doc.Find(r), "FRAME_LABEL_DAM", kXDistance, 0);
  DrawText(doc, "Bảng thống kê cốt thép", r, 100, -500, 112.5);
  doc.Find(r)->hAlign = kAlignCenter;
  doc.Find(r)->vAlign = kAlignBottom;
  doc.Find(r)->color = 4;
  DrawText(doc, "%%u1-1", r, 100, -800, 62.5);
  doc.Find(r)->hAlign = kAlignRight;
  doc.Find(r)->vAlign = kAlignBaseline;
  doc.Find(r)->rotation = 1.5708;
  DrawText(doc, "±0.000", r, 0, -900, 63);
  doc.Find(r)->vAlign = kAlignMiddle;
  DrawDimension(doc, r, 0, 0, 6000, 0, 3000, -700);
  DrawDimension(doc, r, 70, -1, 70, 12, 75, 12);
  doc.Find(r)->text = "250";
  doc.Find(r)->color = 1;
  AddXProperty(*doc.Find(r), "", kXReal, 31999);
  AddXText(*doc.Find(r), "", "Chieu cao H");
  CadEntity rot;
  rot.kind = CadKind::Dimension;
  rot.aligned = false;
  rot.rotation = M_PI / 2;
  rot.p1 = {-35, 0, 0};
  rot.p2 = {-35, 3300, 0};
  rot.p3 = {-40, 3300, 0};
  doc.Add(rot);
  DrawTriangle(doc, r, 0, 0, 100, 0, 0, 100);
  CadEntity quad;
  quad.kind = CadKind::Solid;
  quad.vertices = {{{0, 0, 0}, 0}, {{10, 0, 0}, 0}, {{10, 10, 0}, 0}, {{0, 10, 0}, 0}};
  doc.Add(quad);
  CadEntity ins;
  ins.kind = CadKind::Insert;
  ins.block = "TenTrucKT";
  ins.p1 = {0, -1000, 0};
  ins.text = "B";
  ins.rotation = 0.5;
  ins.scale = {2, 2, 1};
  doc.Add(ins);
  CadEntity pt;
  pt.kind = CadKind::Point;
  pt.p1 = {1, 2, 3};
  doc.Add(pt);
  CadRef lone = 0;
  DrawLine(doc, lone, 0, 0, 0, 1, 1, 0);
  AddXProperty(*doc.Find(lone), "JR", kXInt16, -7);
  doc.Find(lone)->lineType = "HIDDEN";
  doc.SelectionSet(kPreviousSelectionSet).push_back(lone);
  return doc;
}

void ExpectNear(const CadPoint& a, const CadPoint& b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-9) << what;
  EXPECT_NEAR(a.y, b.y, 1e-9) << what;
  EXPECT_NEAR(a.z, b.z, 1e-9) << what;
}

void ExpectSameEntity(const CadEntity& a, const CadEntity& b, const std::string& what) {
  EXPECT_EQ(a.kind, b.kind) << what;
  EXPECT_EQ(a.handle, b.handle) << what;
  EXPECT_EQ(a.layer, b.layer) << what;
  EXPECT_EQ(a.color, b.color) << what;
  EXPECT_EQ(a.lineType, b.lineType) << what;
  ExpectNear(a.p1, b.p1, what + " p1");
  ExpectNear(a.p2, b.p2, what + " p2");
  ExpectNear(a.p3, b.p3, what + " p3");
  ExpectNear(a.normal, b.normal, what + " normal");
  EXPECT_NEAR(a.radius, b.radius, 1e-9) << what;
  EXPECT_NEAR(a.startAngle, b.startAngle, 1e-12) << what;
  EXPECT_NEAR(a.endAngle, b.endAngle, 1e-12) << what;
  EXPECT_NEAR(a.width, b.width, 1e-9) << what;
  EXPECT_NEAR(a.height, b.height, 1e-9) << what;
  EXPECT_NEAR(a.rotation, b.rotation, 1e-12) << what;
  ASSERT_EQ(a.vertices.size(), b.vertices.size()) << what;
  for (size_t i = 0; i < a.vertices.size(); ++i) {
    ExpectNear(a.vertices[i].p, b.vertices[i].p, what + " vertex");
    EXPECT_NEAR(a.vertices[i].bulge, b.vertices[i].bulge, 1e-12) << what;
  }
  EXPECT_EQ(a.closed, b.closed) << what;
  EXPECT_EQ(a.is3d, b.is3d) << what;
  EXPECT_EQ(a.fill, b.fill) << what;
  EXPECT_EQ(a.fillColor, b.fillColor) << what;
  EXPECT_EQ(a.fillColor2, b.fillColor2) << what;
  EXPECT_EQ(a.hatchPattern, b.hatchPattern) << what;
  EXPECT_EQ(a.hatchScale, b.hatchScale) << what;
  EXPECT_EQ(a.lineProperty, b.lineProperty) << what;
  EXPECT_EQ(a.text, b.text) << what;
  EXPECT_EQ(a.style, b.style) << what;
  EXPECT_EQ(a.widthFactor, b.widthFactor) << what;
  EXPECT_EQ(a.hAlign, b.hAlign) << what;
  EXPECT_EQ(a.vAlign, b.vAlign) << what;
  EXPECT_EQ(a.tag, b.tag) << what;
  EXPECT_EQ(a.prompt, b.prompt) << what;
  EXPECT_EQ(a.attFlags, b.attFlags) << what;
  EXPECT_EQ(a.aligned, b.aligned) << what;
  EXPECT_EQ(a.dimStyle, b.dimStyle) << what;
  EXPECT_EQ(a.block, b.block) << what;
  ExpectNear(a.scale, b.scale, what + " scale");
  EXPECT_EQ(a.xprops, b.xprops) << what;
}

TEST(Dxf, WrittenDocumentReadsBackTheSame) {
  const CadDocument doc = FullDocument();
  const fs::path file = TempDir() / "full.dxf";
  ASSERT_TRUE(WriteDxf(doc, file));
  CadDocument back;
  DxfReadReport rep;
  ASSERT_TRUE(ReadDxf(file, back, &rep));
  EXPECT_EQ(rep.skipped, 0);
  ASSERT_EQ(back.Count(), doc.Count());
  for (int i = 0; i < doc.Count(); ++i)
    ExpectSameEntity(back.At(i), doc.At(i), std::string(CadTypeName(doc.At(i).kind)) + " #" + std::to_string(i));
  EXPECT_EQ(back.layers, doc.layers);
  EXPECT_EQ(back.textStyles, doc.textStyles);
  EXPECT_EQ(back.dimStyles, doc.dimStyles);
  ASSERT_EQ(back.blocks.size(), doc.blocks.size());
  for (size_t b = 0; b < doc.blocks.size(); ++b) {
    EXPECT_EQ(back.blocks[b].name, doc.blocks[b].name);
    ASSERT_EQ(back.blocks[b].entities.size(), doc.blocks[b].entities.size());
    for (size_t i = 0; i < doc.blocks[b].entities.size(); ++i)
      ExpectSameEntity(back.blocks[b].entities[i], doc.blocks[b].entities[i], doc.blocks[b].name);
  }
  EXPECT_EQ(back.currentLayer, "Text");
  EXPECT_EQ(back.currentColor, 4);
  EXPECT_EQ(back.currentDimStyle, "DIM11");
  EXPECT_EQ(back.documentScale, 400);
  // New entities never take a handle read from the file.
  CadRef fresh = 0;
  DrawLine(back, fresh, 0, 0, 0, 1, 0, 0);
  for (int i = 0; i + 1 < back.Count(); ++i) EXPECT_NE(back.At(i).handle, fresh);
}

TEST(Dxf, WrittenFilesPassTheIndependentAudit) {
  struct Case {
    const char* name;
    CadDocument doc;
  };
  CadDocument empty;
  CadDocument detail;
  SetupDetailDrawingStyles(detail);
  CadRef d = 0;
  DrawDimension(detail, d, 0, 0, 1200, 0, 600, -200);
  std::vector<Case> cases;
  cases.push_back({"full", FullDocument()});
  cases.push_back({"empty", empty});
  cases.push_back({"detail", detail});
  for (auto& c : cases) {
    const fs::path file = TempDir() / (std::string(c.name) + ".dxf");
    ASSERT_TRUE(WriteDxf(c.doc, file));
    const DxfAudit a = AuditDxfFile(file);
    if (!a.ezdxfRan) GTEST_SKIP() << kNoEzdxf;
    EXPECT_EQ(a.errors, 0) << c.name << "\n" << a.output;
    EXPECT_TRUE(a.zebAppid) << c.name << "\n" << a.output;
    int dims = 0;
    for (const auto& e : c.doc.Entities()) dims += e.kind == CadKind::Dimension;
    EXPECT_EQ(a.Kind("DIMENSION"), dims) << c.name << "\n" << a.output;
  }
}

TEST(Dxf, ExtendedPropertiesAreVisibleToOtherReaders) {
  const CadDocument doc = FullDocument();
  const fs::path file = TempDir() / "xdata.dxf";
  ASSERT_TRUE(WriteDxf(doc, file));
  const DxfAudit a = AuditDxfFile(file);
  if (!a.ezdxfRan) GTEST_SKIP() << kNoEzdxf;
  int tagged = 0;
  for (const auto& e : doc.Entities()) tagged += !e.xprops.empty();
  EXPECT_EQ(a.zebXdata, tagged) << a.output;
}

TEST(Dxf, FrameProgramElevationLoadsWithItsDimensions) {
  CadDocument doc;
  DxfReadReport rep;
  ASSERT_TRUE(ReadDxf(fs::path(ZEB_TESTDATA_DIR) / "frame_r12.dxf", doc, &rep));
  EXPECT_EQ(rep.skipped, 0);
  ASSERT_EQ(doc.Count(), 6);
  EXPECT_EQ(doc.At(0).kind, CadKind::Line);
  EXPECT_EQ(doc.At(0).layer, "thep");
  EXPECT_EQ(doc.At(0).p2, (CadPoint{150, 0, 0}));
  EXPECT_EQ(doc.At(2).text, "KHUNG TRUC 2");
  EXPECT_EQ(doc.At(2).style, "ROMANS");
  EXPECT_DOUBLE_EQ(doc.At(2).widthFactor, 0.8);
  EXPECT_EQ(doc.At(3).text, "");  // an empty text is kept
  const CadEntity& span = doc.At(4);
  ASSERT_EQ(span.kind, CadKind::Dimension);
  EXPECT_FALSE(span.aligned);
  EXPECT_EQ(span.text, "6000");
  EXPECT_EQ(span.p1, (CadPoint{0, -25, 0}));
  EXPECT_EQ(span.p2, (CadPoint{150, -25, 0}));
  EXPECT_DOUBLE_EQ(DimensionMeasurement(span, &doc), 150);
  const CadEntity& storey = doc.At(5);
  EXPECT_NEAR(storey.rotation, M_PI / 2, 1e-12);
  EXPECT_DOUBLE_EQ(DimensionMeasurement(storey, &doc), 82.5);
  EXPECT_EQ(storey.dimStyle, "CTVASK");
  // The dimensions' own blocks are not kept: the document draws them.
  EXPECT_EQ(doc.FindBlock("*D0"), nullptr);
  EXPECT_EQ(doc.FindLayer("text")->lineSetting, 120);
  EXPECT_EQ(doc.FindLayer("thep")->color, 1);
  EXPECT_DOUBLE_EQ(doc.FindDimStyle("CTVASK")->arrowSize, 1.5);
  EXPECT_DOUBLE_EQ(doc.FindDimStyle("CTVASK")->textHeight, 3.0);
  // Handles are given to entities that came without.
  EXPECT_NE(doc.At(0).handle, 0u);
  EXPECT_NE(doc.At(0).handle, doc.At(1).handle);
}

TEST(Dxf, MemberProgramBeamLoadsWithPolylinesAndAlignedDimension) {
  CadDocument doc;
  DxfReadReport rep;
  ASSERT_TRUE(ReadDxf(fs::path(ZEB_TESTDATA_DIR) / "member_r12.dxf", doc, &rep));
  EXPECT_EQ(rep.skipped, 0);
  ASSERT_EQ(doc.Count(), 8);
  EXPECT_NEAR(doc.At(0).p2.x, 1234.568, 1e-12);
  EXPECT_NEAR(doc.At(0).p2.y, -0.25, 1e-12);
  const CadEntity& disc = doc.At(1);
  ASSERT_EQ(disc.kind, CadKind::Polyline);
  EXPECT_TRUE(disc.closed);
  EXPECT_FALSE(disc.is3d);
  EXPECT_DOUBLE_EQ(disc.width, 0.5);
  ASSERT_EQ(disc.vertices.size(), 2u);
  EXPECT_DOUBLE_EQ(disc.vertices[0].p.x, 9.8);
  EXPECT_DOUBLE_EQ(disc.vertices[0].bulge, 1.0);
  const CadEntity& stirrup = doc.At(2);
  ASSERT_EQ(stirrup.vertices.size(), 4u);
  EXPECT_FALSE(stirrup.closed);
  EXPECT_EQ(stirrup.vertices[2].p, (CadPoint{30, 15, 0}));
  EXPECT_EQ(doc.At(3).kind, CadKind::Circle);
  EXPECT_EQ(doc.At(3).radius, 2);  // a whole-number radius
  const CadEntity& t = doc.At(4);
  EXPECT_EQ(t.text, "2%%c16");
  EXPECT_EQ(t.hAlign, kAlignCenter);
  EXPECT_EQ(t.vAlign, kAlignMiddle);
  EXPECT_NEAR(t.rotation, M_PI / 2, 1e-12);
  const CadEntity& solid = doc.At(5);
  ASSERT_EQ(solid.kind, CadKind::Solid);
  EXPECT_EQ(solid.vertices.size(), 3u);  // third corner repeated: a triangle
  EXPECT_EQ(doc.At(6).kind, CadKind::Point);
  const CadEntity& dim = doc.At(7);
  ASSERT_EQ(dim.kind, CadKind::Dimension);
  EXPECT_TRUE(dim.aligned);
  EXPECT_EQ(dim.text, "6000");
  EXPECT_DOUBLE_EQ(DimensionMeasurement(dim, &doc), 150);
}

TEST(Dxf, FixturesWrittenAgainStillPassTheAudit) {
  for (const char* name : {"frame_r12.dxf", "member_r12.dxf"}) {
    CadDocument doc;
    ASSERT_TRUE(ReadDxf(fs::path(ZEB_TESTDATA_DIR) / name, doc));
    SetupDrawingStyles(doc, 1000);  // as the main program does with drawings loaded back
    const fs::path file = TempDir() / (std::string("again_") + name);
    ASSERT_TRUE(WriteDxf(doc, file));
    CadDocument back;
    ASSERT_TRUE(ReadDxf(file, back));
    ASSERT_EQ(back.Count(), doc.Count()) << name;
    for (int i = 0; i < doc.Count(); ++i) ExpectSameEntity(back.At(i), doc.At(i), name);
    const DxfAudit a = AuditDxfFile(file);
    if (!a.ezdxfRan) GTEST_SKIP() << kNoEzdxf;
    EXPECT_EQ(a.errors, 0) << name << "\n" << a.output;
  }
}

TEST(Dxf, ReplacingWriteKeepsTheOldFileWhenTheFolderIsMissing) {
  ScopedNoticeRecorder rec;
  const fs::path missing = TempDir() / "no_such_folder" / "a.dxf";
  EXPECT_FALSE(WriteDxf(FullDocument(), missing));
  ASSERT_EQ(rec.notices.size(), 1u);
  EXPECT_NE(rec.notices[0].find("a.dxf"), std::string::npos);

  const fs::path file = TempDir() / "replace.dxf";
  { std::ofstream(file) << "old"; }
  CadDocument doc;
  ASSERT_TRUE(WriteDxf(doc, file));
  EXPECT_NE(Slurp(file).find("AC1015"), std::string::npos);
  for (const auto& e : fs::directory_iterator(TempDir()))
    EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
}

TEST(Dxf, SavingThroughALinkReplacesTheDrawingItPointsToAndKeepsItsPermissions) {
  const fs::path dir = TempDir() / "linked";
  fs::remove_all(dir);
  fs::create_directories(dir / "drawings");
  const fs::path drawing = dir / "drawings" / "KHUNG1.dxf";
  { std::ofstream(drawing) << "old"; }
  const auto perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(drawing, perms, fs::perm_options::replace);
  const fs::path link = dir / "KHUNG1.dxf";
  fs::create_symlink("drawings/KHUNG1.dxf", link);

  ASSERT_TRUE(WriteDxf(FullDocument(), link));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
  EXPECT_NE(Slurp(drawing).find("AC1015"), std::string::npos);
  EXPECT_EQ(fs::status(drawing).permissions() & fs::perms::all, perms);

  // A disk that fills up while the drawing is written leaves the old one
  // whole and says so.
  const std::string before = Slurp(drawing);
  ScopedNoticeRecorder rec;
  {
    testfiles::FileSizeLimit full(before.size() / 2);
    EXPECT_FALSE(WriteDxf(FullDocument(), link));
  }
  EXPECT_EQ(Slurp(drawing), before);
  EXPECT_EQ(rec.notices, std::vector<std::string>{"Không ghi được tệp bản vẽ " + link.string()});
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "drawings"), fs::directory_iterator()), 1);
}

TEST(Dxf, APipeOrADeviceIsRefusedAsADrawingWithoutWaiting) {
  const fs::path dir = TempDir() / "special";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path pipe = dir / "pipe.dxf";
  ASSERT_TRUE(testfiles::MakePipe(pipe));
  fs::create_symlink(pipe, dir / "link.dxf");
  for (const fs::path& path : {pipe, dir / "link.dxf", fs::path("/dev/null")}) {
    ScopedNoticeRecorder rec;
    CadDocument doc;
    bool read = true;
    EXPECT_TRUE(testfiles::FinishesWithin(5, pipe, [&] { read = ReadDxf(path, doc); })) << path;
    EXPECT_FALSE(read) << path;
    EXPECT_EQ(rec.notices, std::vector<std::string>{"Không mở được tệp bản vẽ " + path.string()});
  }
}

TEST(Dxf, NotADrawingIsRefusedAndReported) {
  struct Case {
    const char* what;
    std::string text;
  };
  for (const Case& c : {Case{"empty", ""}, Case{"prose", "hello\nworld\n"},
                        Case{"no sections", "0\nEOF\n"}}) {
    CadDocument doc;
    CadRef r = 0;
    DrawLine(doc, r, 0, 0, 0, 1, 1, 1);
    EXPECT_FALSE(ParseDxf(c.text, doc)) << c.what;
    EXPECT_EQ(doc.Count(), 0) << c.what;
  }
  ScopedNoticeRecorder rec;
  CadDocument doc;
  EXPECT_FALSE(ReadDxf(TempDir() / "absent.dxf", doc));
  EXPECT_EQ(rec.notices.size(), 1u);
}

TEST(Dxf, TruncatedFileKeepsWhatWasComplete) {
  std::string text = Slurp(fs::path(ZEB_TESTDATA_DIR) / "member_r12.dxf");
  const size_t cut = text.find("CIRCLE");
  ASSERT_NE(cut, std::string::npos);
  CadDocument doc;
  EXPECT_TRUE(ParseDxf(text.substr(0, cut), doc));
  EXPECT_EQ(doc.Count(), 3);  // line and the two polylines
}

TEST(DxfText, NonAsciiTravelsAsUnicodeEscapes) {
  struct Case {
    std::string utf8, dxf;
  };
  for (const Case& c : {Case{"abc", "abc"}, Case{"Ø", "\\U+00D8"}, Case{"Số", "S\\U+1ED1"},
                        Case{"", ""}}) {
    EXPECT_EQ(DxfEncodeText(c.utf8), c.dxf);
    EXPECT_EQ(DxfDecodeText(c.dxf), c.utf8);
  }
  // An 8-bit byte of an old file is read as Windows-1252.
  EXPECT_EQ(DxfDecodeText(std::string("\xF9") + "12a200"), "ù12a200");
  EXPECT_EQ(DxfDecodeText("\xE1\xBB\x91", true), "ố");
}

}  // namespace
}  // namespace zeb
