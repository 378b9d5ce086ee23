// Stands in for the member drawing program in the editor window tests: reads
// the member file named by the one line of "zeb.sys" in its working folder
// and writes a small drawing beside it, "<name cut at its first dot>_dam.dxf"
// for a ".dam" file and "_cot.dxf" for a ".cot" file: one line as long as the
// member file has lines (in drawing units of 100). Arguments: "exit=N" ends
// with that status, "nodxf" writes no drawing.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  int code = 0;
  bool write = true;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "exit=", 5) == 0) code = std::atoi(argv[i] + 5);
    if (std::strcmp(argv[i], "nodxf") == 0) write = false;
  }
  std::ifstream handOver("zeb.sys");
  std::string member;
  if (!std::getline(handOver, member)) return 2;
  if (!member.empty() && member.back() == '\r') member.pop_back();
  std::ifstream in(member);
  if (!in) return 3;
  int lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  const std::size_t slash = member.rfind('/');
  const std::size_t dot = member.find('.', slash == std::string::npos ? 0 : slash + 1);
  const bool beams = member.size() > 4 && member.compare(member.size() - 4, 4, ".dam") == 0;
  const std::string drawing = member.substr(0, dot) + (beams ? "_dam.dxf" : "_cot.dxf");
  if (write) {
    std::ofstream out(drawing, std::ios::binary);
    out << "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n" << lines * 100
        << "\n21\n0\n31\n0\n0\nENDSEC\n0\nEOF\n";
  }
  return code;
}
