#pragma once

// The steel schedule table of the beam drawings: a title and a header of
// eight columns, one block of rows per beam (or one for the merged list of the
// one-file drawing) with the member's label, each row with its mark, a sketch
// of the bar with its lengths, diameter, length of one bar, count, total
// length and weight, then the total weights in tonnes by diameter class
// (≤ 10, ≤ 18, > 18 mm). Drawing units; the table is 200 wide, its header 20
// high and its rows 10. Weights use steel of 7.85 t/m³.

#include <string>

#include "membersheet/member_records.h"

namespace zeb {

// The weight of a row in kg: Count × TotalLength (m) × 7.85 × π × d² / 4000.
double ScheduleRowWeight(const MemberScheduleRow& row);

// The text of a class total T (t): rounded to three decimals ("12.346").
std::string ScheduleTotalText(double tonnes);

// The schedule of the beam file: anchored at the largest SectionAreaRight of
// the beams and the highest beam level, one block per beam stacked under one
// header, then the totals of the class weights × Quantity. Sets every row's
// Weight and each beam's class weights.
void DrawBeamSchedule(std::string& out, MemberSheetRun& run);

// The schedule of the one-file drawing: anchored 480 right of the rightmost
// beam and at the highest column top, one block over ScheduleList labelled
// "<CombinedTitle:CombinedValue>", lengths of one bar without decimals and
// total lengths with two; totals × CombinedValue.
void DrawCombinedSchedule(std::string& out, MemberSheetRun& run);

// The schedule of the column file: anchored 50 right of the only column's
// section area, or at the first column's section area moved to the last
// column, or 10 right of the right edge of every column's sections as drawn
// when that is further, at the highest column top; one block per column (labelled in two
// lines "NAME" and "<SL:Quantity>" when it has at most three rows), lengths of
// one bar without decimals, a circular tie's diameter as "D=<mm>"; totals of
// the class weights × Quantity.
void DrawColumnSchedule(std::string& out, MemberSheetRun& run);

}  // namespace zeb
