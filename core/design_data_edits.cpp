// The design-data commands: they change what a kept design was built from,
// so each tells the kept results as it copies.
#include <cmath>
#include <functional>

#include "core/kept_results.h"
#include "core/model.h"

namespace zeb {

namespace {

void ReportShare(const std::function<void(int)>& progress, std::size_t i, std::size_t count) {
  if (progress) progress(static_cast<int>(std::lround(100.0 * static_cast<double>(i) / static_cast<double>(count))));
}

}  // namespace

std::size_t ApplyElementDesignData(Model& model, std::uint8_t memberKind,
                                   std::uint8_t designKind, unsigned fields,
                                   const std::function<void(int)>& progress) {
  std::size_t changed = 0;
  for (std::size_t i = 1; i <= model.ElementCount(); ++i) {
    Kpt& e = model.Elements[i];
    if (e.Selected == 0) continue;
    ReportShare(progress, i, model.ElementCount());
    CopyElementDesignFields(model.ElementBuffer, e, fields);
    e.MemberKind = memberKind;
    e.DesignKind = designKind;
    e.Selected = 0;
    ++changed;
  }
  // A design made on the earlier data would pass for this data's.
  if (changed != 0) ResultChanged(model, KeptResult::DesignData);
  return changed;
}

std::size_t ApplyShellDesignData(Model& model, std::uint8_t shellKind,
                                 const std::function<void(int)>& progress) {
  std::size_t changed = 0;
  for (std::size_t i = 1; i <= model.ShellCount(); ++i) {
    KShell& s = model.Shells[i];
    if (s.Selected == 0) continue;
    ReportShare(progress, i, model.ShellCount());
    CopyShellDesignSettings(model.ShellBuffer, s);
    s.ShellKind = shellKind;
    s.HasDesignData = 1;
    s.Selected = 0;
    ++changed;
  }
  // A slab or wall design made on the earlier data would pass for this one's.
  if (changed != 0) ResultChanged(model, KeptResult::ShellData);
  return changed;
}

}  // namespace zeb
