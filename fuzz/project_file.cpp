// Feeds arbitrary bytes to the project-file readers, on a small model with
// elements, shells and load cases for the blocks to reach.

#include "fuzz/reader_fuzz_support.h"
#include "project/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zeb::fuzz::InstallSinks();
  const auto path = zeb::fuzz::WriteInput("model.ths", data, size);
  zeb::Model model;
  for (std::uint32_t n = 1; n <= 4; ++n) {
    zeb::KNode node;
    node.Number = n;
    node.Z = static_cast<float>(n / 2);
    model.AppendNode(node, 0);
  }
  for (std::uint32_t n = 1; n <= 3; ++n) {
    zeb::Kpt element;
    element.Number = n;
    element.JointI = n;
    element.JointJ = n + 1;
    model.AppendElement(element, 0);
    zeb::KShell shell;
    shell.Number = n;
    model.AppendShell(shell, 0);
  }
  model.LoadCaseCount = 3;
  model.CombinationCount = 1;
  zeb::SizeLoadCases(model);
  zeb::ReadProjectInfo(model, path, 0);
  zeb::ReadCombinationBlock(model, path);
  zeb::ReadDesignBlocks(model, path);
  // What was read must write again.
  (void)zeb::DesignDataFileText(model);
  return 0;
}
