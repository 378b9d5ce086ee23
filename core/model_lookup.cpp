// Finding a joint, frame or shell by its number: a direct array while the
// numbers are small for their table, a hash index past that.

#include "core/model.h"

namespace zeb {

void Model::InvalidateLookups() {
  nodeIndex_.Invalidate();
  elementIndex_.Invalidate();
  shellIndex_.Invalidate();
}

namespace {

std::size_t SlotOf(std::uint32_t number, std::size_t mask) {
  // Fibonacci hashing spreads runs of consecutive numbers.
  return static_cast<std::size_t>((number * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

}  // namespace

void NumberIndex::Invalidate() const {
  direct_.clear();
  directLimit_ = 0;
  hashed_ = false;
  slots_.clear();
  used_ = 0;
  covered_ = 0;
}

void NumberIndex::Reserve(std::size_t count) const {
  if (hashed_) {
    ReserveHashed(count);
  } else {
    directLimit_ = std::max(directLimit_, 4 * count + 1024);
  }
}

void NumberIndex::Insert(std::uint32_t number, std::uint32_t position) const {
  if (!hashed_) {
    if (number < directLimit_) {
      if (number >= direct_.size()) {
        // Grows by doubling, up to the limit, so that a table filled one by
        // one is not copied at each number.
        direct_.resize(std::min(directLimit_, std::max<std::size_t>(number + std::size_t{1}, 2 * direct_.size())));
      }
      std::uint32_t& slot = direct_[number];
      if (slot == 0) slot = position;  // else an earlier position holds it
      return;
    }
    SwitchToHash();
  }
  InsertHashed(number, position);
}

void NumberIndex::SwitchToHash() const {
  hashed_ = true;
  ReserveHashed(covered_);
  for (std::size_t number = 0; number < direct_.size(); ++number) {
    if (direct_[number] != 0) InsertHashed(static_cast<std::uint32_t>(number), direct_[number]);
  }
  direct_.clear();
  direct_.shrink_to_fit();
}

void NumberIndex::ReserveHashed(std::size_t count) const {
  // At most half full.
  std::size_t size = slots_.empty() ? 64 : slots_.size();
  while (size < 2 * count) size *= 2;
  if (size == slots_.size()) return;
  std::vector<Slot> old;
  old.swap(slots_);
  slots_.assign(size, Slot{});
  used_ = 0;
  // Each number is held once, so the order of re-insertion does not matter.
  for (const Slot& s : old) {
    if (s.position != 0) InsertHashed(s.number, s.position);
  }
}

void NumberIndex::InsertHashed(std::uint32_t number, std::uint32_t position) const {
  if (2 * (used_ + 1) > slots_.size()) ReserveHashed(used_ + 1);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = SlotOf(number, mask);; i = (i + 1) & mask) {
    Slot& s = slots_[i];
    if (s.position == 0) {
      s.number = number;
      s.position = position;
      ++used_;
      return;
    }
    if (s.number == number) return;  // an earlier position holds it
  }
}

std::uint32_t NumberIndex::Lookup(std::uint32_t number) const {
  if (!hashed_) return number < direct_.size() ? direct_[number] : 0;
  if (slots_.empty()) return 0;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = SlotOf(number, mask);; i = (i + 1) & mask) {
    const Slot& s = slots_[i];
    if (s.position == 0) return 0;
    if (s.number == number) return s.position;
  }
}

std::size_t FindElementIndex(const Model& model, std::int64_t number) {
  return model.ElementIndex().Find(model.Elements, number);
}

std::size_t FindShellIndex(const Model& model, std::int64_t number) {
  return model.ShellIndex().Find(model.Shells, number);
}

NodeLookup FindNodeIndex(const Model& model, std::int64_t number) {
  const std::size_t index = model.NodeIndex().Find(model.Nodes, number);
  if (index == 0) return NodeLookup{model.NodeCount() + 1, false};
  return NodeLookup{index, true};
}

}  // namespace zeb
