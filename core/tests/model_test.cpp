#include "core/model.h"

#include <gtest/gtest.h>

namespace zeb {
namespace {

KNode Joint(std::uint32_t number, float x = 0) {
  KNode n;
  n.Number = number;
  n.X = x;
  return n;
}



TEST(ModelTables, GrowByFiveHundredOnceAtThe501stJoint) {
  ScopedProgressRecorder progress;
  Model model;
  StartTable(model.Nodes);
  EXPECT_EQ(model.Nodes.capacity(), 501u);
  for (std::uint32_t i = 1; i <= 500; ++i) model.AppendNode(Joint(i));
  EXPECT_EQ(model.NodeCount(), 500u);
  EXPECT_EQ(model.Nodes.capacity(), 501u);
  EXPECT_TRUE(progress.history.empty());

  model.AppendNode(Joint(501));
  EXPECT_EQ(model.NodeCount(), 501u);
  EXPECT_EQ(model.Nodes.capacity(), 1001u);
  ASSERT_EQ(progress.history.size(), 1u);
  EXPECT_EQ(progress.lines[2], "Đang cấp phát vùng nhớ. Xin vui lòng chờ. ");

  for (std::uint32_t i = 502; i <= 1000; ++i) model.AppendNode(Joint(i));
  EXPECT_EQ(model.Nodes.capacity(), 1001u);
  EXPECT_EQ(progress.history.size(), 1u);

  TrimTable(model.Nodes);
  EXPECT_EQ(model.Nodes.capacity(), 1001u);
  EXPECT_EQ(model.NodeCount(), 1000u);
}

TEST(ModelLookups, NodeNotFoundGivesCountPlusOne) {
  Model model;
  NodeLookup empty = FindNodeIndex(model, 7);
  EXPECT_FALSE(empty.found);
  EXPECT_EQ(empty.index, 1u);

  for (std::uint32_t n : {10u, 20u, 30u}) model.AppendNode(Joint(n));
  NodeLookup missing = FindNodeIndex(model, 25);
  EXPECT_FALSE(missing.found);
  EXPECT_EQ(missing.index, 4u);

  NodeLookup hit = FindNodeIndex(model, 20);
  EXPECT_TRUE(hit.found);
  EXPECT_EQ(hit.index, 2u);
}

}  // namespace
}  // namespace zeb
