#pragma once

// The frame of every drawing file of the member drawing program: HEADER
// (dxf/header.h: an A3 sheet's extents while the drawing is made, those of
// what it draws once it is whole), TABLES (linetypes, layers, text styles,
// one dimension style), BLOCKS and ENTITIES, then EOF, as R12 text DXF with
// CR LF line ends.
// The writers append to a text the caller owns; the export driver writes it
// to disk whole, so a failure never leaves half a drawing.

#include <string>

#include "core/progress.h"
#include "dxf/header.h"
#include "membersheet/member_records.h"

namespace zeb {

// Sets every drawing table and value to its built-in default: layers "0",
// "thep", "text", "DEFPOINTS", "Gchan" (colours 7, 1, 3, 7, 9, CONTINUOUS);
// linetypes CONTINUOUS and HIDDEN; styles STANDARD, ROMANC, ROMAND, ROMANS,
// all in kDxfTextFont (flag 64 on ROMANS, the entry the table has always
// flagged); dimension style "CTVASK"; label text 2.0; scales 1:40 and 1:20.
void SetDefaultDrawingTables(MemberDrawingTables& tables);

// The TABLES section; sets the defaults first.
void WriteDxfTables(std::string& out, MemberDrawingTables& tables);

// The four tables, each with `count` entries of the tables.
void WriteLinetypeTable(std::string& out, const MemberDrawingTables& tables, int count);
void WriteLayerTable(std::string& out, const MemberDrawingTables& tables, int count);
void WriteStyleTable(std::string& out, const MemberDrawingTables& tables, int count);
void WriteDimStyleTable(std::string& out, const MemberDrawingTables& tables, int count);

// BLOCKS and ENTITIES of a beam file, a column file and the one-file drawing
// of beams and columns. Each ENTITIES writer ends the drawing (ENDSEC, EOF).
void WriteBeamBlocks(std::string& out, MemberSheetRun& run);
void WriteBeamEntities(std::string& out, MemberSheetRun& run);
void WriteColumnBlocks(std::string& out, MemberSheetRun& run);
void WriteColumnEntities(std::string& out, MemberSheetRun& run);
void WriteCombinedBlocks(std::string& out, MemberSheetRun& run);
void WriteCombinedEntities(std::string& out, MemberSheetRun& run);

}  // namespace zeb
