// Stands in for a drawing program in the drawings menu's tests: run in the
// working folder, it reads the one line of its hand-over file, records that
// line in "handover.seen", and writes a fixture drawing where the real
// program writes its drawing. A file "standin.mode" in the folder changes
// what it does: "exit3" ends with status 3 and writes nothing, "nothing"
// ends with 0 and writes nothing, "broken" writes a file that is no drawing.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string FirstLine(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string line;
  std::getline(in, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// Where the real program writes its drawing for the line of its hand-over
// file.
fs::path DrawingFor(const fs::path& named) {
  fs::path base = named;
  base.replace_extension();
#ifdef STANDIN_MEMBER
  return base.string() + "_" + named.extension().string().substr(1) + ".dxf";
#else
  return base.string() + ".dxf";
#endif
}

}  // namespace

int main() {
  const std::string line = FirstLine(STANDIN_HANDOVER);
  std::ofstream(fs::path("handover.seen"), std::ios::binary) << line;
  const std::string mode = FirstLine("standin.mode");
  if (mode == "exit3") return 3;
  if (mode == "nothing" || line.empty()) return 0;
  std::ofstream out(DrawingFor(line), std::ios::binary);
  if (mode == "broken") {
    out << "this is no drawing";
    return 0;
  }
  std::ifstream fixture(STANDIN_FIXTURE, std::ios::binary);
  out << std::string(std::istreambuf_iterator<char>(fixture), {});
  return out ? 0 : 1;
}
