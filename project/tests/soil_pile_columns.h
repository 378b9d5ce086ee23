#pragma once

// The columns of the soil database's borehole and pile tables, in the order
// the program reads and writes them, for tests that build such a database.

#include <string>
#include <vector>

namespace zeb::testing {

inline const std::vector<std::string> kLayerColumns = {"MuiKhoan", "TenDat", "DayLop", "TrangThai", "DoSet",
                                                       "Gamma",    "Phi",    "C",      "E0",        "N30",
                                                       "qc",       "Muy",    "X",      "Y",         "MNN"};
inline const std::vector<std::string> kPileColumns = {"Ten",       "TietDien",  "KichThuoc", "ChieuDai",
                                                      "SoThanh",   "DuongKinh", "ThiCong",   "Mac",
                                                      "NhomThep",  "PhuongPhap", "SucChiuNen", "SucChiuNho"};

}  // namespace zeb::testing
