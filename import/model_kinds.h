#pragma once

// The table of model kinds: each source program with the extension of its
// force file and the chain of readers that the model opening runs.

#include <cstdint>
#include <string>

#include "core/model.h"

namespace zeb {

// Runs the readers of one model kind, in their order, on the model file. It
// sets model.ReaderOk (the control data's success, cleared again by a table
// reader of a text model that stops on a line after saying why) and fills the
// tables; the opening has already cleared them and set AnalysisDataPath.
using ReaderChain = void (*)(Model& model, const std::string& modelPath);

// One row of the table of model kinds (the kind is SourceProgram's code).
struct ModelKindEntry {
  SourceProgramCode kind;
  const char* source;           // the source program's name
  const char* outputExtension;  // of the force file beside the model
  ReaderChain chain;            // nullptr while the kind cannot be read yet
  // True when a failed reader (ReaderOk false after the chain) makes the
  // opening drop the model; the database kinds go on regardless.
  bool stopsWhenReaderFails;
};

// The entry of a kind 1..7, or nullptr for 0 and other values. The table
// itself is in model_kinds.cpp: each family of readers plugs its chain in
// there (one line per kind).
const ModelKindEntry* FindModelKind(int kind);

// The force file of a model of this kind: the model path without its
// extension followed by the kind's output extension. A file of that name in
// any letter case beside the model is preferred (outputs written on Windows
// or by our engine may carry ".out"); without one the name is formed with the
// extension as the table gives it. Empty for kinds without an output.
std::string AnalysisDataPathFor(int kind, const std::string& modelPath);

// What the model opening does once the kind is known: sets
// model.AnalysisDataPath and runs the reader chain of the kind. True when the opening goes on with the model:
// false when the kind has no chain, or when its control data failed and the
// kind stops on that.
bool RunReaderChain(Model& model, int kind, const std::string& modelPath);

}  // namespace zeb
