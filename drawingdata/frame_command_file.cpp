// The frame drawing command file `<model>N.tsv`: the element lists of the
// frame, its drawing settings and the layer table. The frame drawing program
// reads only the block from "LOP VE" on.

#include <array>

#include "core/files.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/text.h"
#include "drawingdata/field_line.h"
#include "drawingdata/frame_drawing_data.h"
#include "drawingdata/frame_drawing_files.h"

namespace zeb {

namespace {

std::string F2(double v) { return FloatToField(2, v); }

// The element numbers of a beam or stack, joined by ",".
std::string ElementNumbers(const Model& model, const std::vector<std::uint32_t>& elements) {
  std::string s;
  for (std::size_t i = 1; i < elements.size(); ++i) {
    if (i > 1) s += ',';
    s += std::to_string(elements[i] < model.Elements.size() ? model.Elements[elements[i]].Number : 0);
  }
  return s;
}

// The entry of `index` (1-based); the parameters dialog gives only indices
// within the list, anything else takes the first.
const char* Pick(std::size_t index, std::initializer_list<const char*> texts) {
  return index >= 1 && index <= texts.size() ? texts.begin()[index - 1] : *texts.begin();
}

void Line(std::string_view text, std::string& out) { FieldLine(text).EndInto(out); }

}  // namespace

void WriteColumnCommandLines(const Model& model, const FrameDrawingSpec& spec, std::string& out) {
  Line("BAN VE", out);
  Line("SL COT", out);
  const double toMetres = LengthUnitFactor(model.LengthUnit, kLengthM);
  Line("NGAM=" + F2(spec.FixedBaseLevel * toMetres) + " HSCT=" + F2(spec.ColumnSteelFactor), out);
  for (std::size_t c = 1; c <= model.ColumnStackCount(); ++c)
    Line(ElementNumbers(model, model.ColumnStacks[c].Elements) + " LT=0.00 TKT=" + AxisLetter(c), out);
}

void WriteBeamCommandLines(const Model& model, const FrameDrawingSpec& spec, std::string& out) {
  Line("SL DAM", out);
  Line("HSCT=" + F2(spec.BeamSteelFactor), out);
  for (std::size_t i = 1; i <= model.ContinuousBeamCount(); ++i) {
    const KDamlt& b = model.ContinuousBeams[i];
    std::string line = ElementNumbers(model, b.Elements);
    if (b.Section.Shape == kShapeRectangle) line += " KIEU=MT,0.00,0.00,0.08,0.08";
    if (b.Section.Shape == kShapeT) {
      const std::string t = F2(b.Section.TopFlangeThickness * LengthUnitFactor(model.LengthUnit, kLengthM));
      line += " KIEU=MT,0.00,0.00," + t + "," + t;
    }
    Line(line, out);
  }
  Line("LOP VE", out);
  FieldLine(Pick(spec.FrameScaleIndex, {"TLK=20", "TLK=25", "TLK=30", "TLK=40", "TLK=50"}))
      .Field(Pick(spec.SectionScaleIndex, {"TLMC=20", "TLMC=25"}), 10)
      .Field(Pick(spec.TextHeightIndex, {"KTC=2.5", "KTC=3.0"}), 10)
      .EndInto(out);
  for (const char* layer : {"0 Continuous 7", "Thep Continuous 1", "Text Continuous 3", "Defpoints Continuous 5",
                            "Gchan Continuous 8"})
    Line(layer, out);
  Line("KET THUC", out);
}

std::string FrameCommandText(const Model& model, const FrameDrawingSpec& spec) {
  std::string out;
  WriteColumnCommandLines(model, spec, out);
  WriteBeamCommandLines(model, spec, out);
  return out;
}

bool WriteFrameDrawingCommandFiles(const Model& model) {
  for (std::size_t n = 1; n <= model.FrameSpecCount(); ++n) {
    const std::string path = MakeFrameDataPaths(model.ModelPath, n)[2];
    if (WriteFileReplacing(path, FrameCommandText(model, model.FrameSpecs[n]))) continue;
    ShowNotice("Không mở được tệp tin " + path);
    return false;
  }
  return true;
}

}  // namespace zeb
