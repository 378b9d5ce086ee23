#include "app/version_text.h"

#include "core/version.h"

namespace zeb {

std::string ProgramVersionText() { return ProductVersion(); }

std::string MainWindowCaption() { return "ZEB - version " + ProgramVersionText(); }

std::vector<std::string> AboutBoxLines() {
  const std::string version = ProgramVersionText();
  const std::string rule(51, '=');
  return {
      "Chương trình ZEB - Bổ sung Tiêu chuẩn Việt nam vào các phần mềm tính kết cấu như SAP, ETABS, "
      "STAAD...",
      std::string(28, '*'),
      "Phiên bản " + version,
      "",
      "Tổ hợp nội lực theo TCVN 2737-95, thiết kế cấu kiện bê tông cốt thép",
      "và thép, thiết kế móng và lập bản vẽ cốt thép.",
      "",
      rule,
      "Mọi thắc mắc hay góp ý xin",
      "liên hệ với tác giả theo địa chỉ trên",
      rule,
      "",
      "",
      "Program ZEB - Put Vietnamese Code in structure Software like SAP, ETABS, STAAD...",
      std::string(12, '*'),
      "Version " + version,
      "",
      "Load combination to TCVN 2737-95, design of reinforced-concrete and",
      "steel members, foundation design and reinforcement drawings.",
      "",
      rule,
  };
}

}  // namespace zeb
