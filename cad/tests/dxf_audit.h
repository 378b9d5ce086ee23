#pragma once

// The DXF audit check of the tests: every DXF file the system writes is
// loaded and audited by an independent library (ezdxf, run with the system
// Python) and read back through the drawing document's own reader.
//
//   const DxfAudit a = AuditDxfFile(file);
//   EXPECT_TRUE(a.readBack);
//   EXPECT_EQ(a.cadKinds.at("VDLINE"), 3);
//   if (!a.ezdxfRan) GTEST_SKIP() << kNoEzdxf;
//   EXPECT_TRUE(a.Clean()) << a.output;
//   EXPECT_EQ(a.kinds.at("LINE"), 3);
//
// Header only, so that the tests of every folder can include it.

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "cad/document.h"
#include "cad/dxf.h"

namespace zeb {

inline constexpr const char* kNoEzdxf = "ezdxf is not installed for /usr/bin/python3";

struct DxfAudit {
  // ezdxf is installed, so the audit ran. A file it could not load keeps
  // errors at -1 (and so is not Clean()); the output says why.
  bool ezdxfRan = false;
  // What the audit printed, to show with a failed expectation.
  std::string output;
  // The audit's errors and the fixes it made to load the file; -1 when it
  // did not run.
  int errors = -1;
  int fixes = -1;
  // Model-space entities by DXF type as ezdxf holds them ("LINE", "POLYLINE",
  // a polyline's vertices counted within it).
  std::map<std::string, int> kinds;
  // Model-space entities with extended data of the application "ZEB", and
  // whether that application is registered.
  int zebXdata = 0;
  bool zebAppid = false;

  // The drawing document's reader took the file.
  bool readBack = false;
  DxfReadReport report;
  CadDocument doc;
  // The document's entities by type name ("VDLINE", "VDPOLYLINE").
  std::map<std::string, int> cadKinds;

  // No error and no fix: a strict reader loses nothing of the file.
  bool Clean() const { return errors == 0 && fixes == 0; }
  int Kind(const std::string& type) const { return kinds.count(type) ? kinds.at(type) : 0; }
  int CadKindCount(const std::string& type) const { return cadKinds.count(type) ? cadKinds.at(type) : 0; }
};

inline std::string ShellQuoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

inline DxfAudit AuditDxfFile(const std::filesystem::path& file) {
  DxfAudit a;
  a.readBack = ReadDxf(file, a.doc, &a.report);
  for (const CadEntity& e : a.doc.Entities()) ++a.cadKinds[CadTypeName(e.kind)];

  if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0) return a;
  a.ezdxfRan = true;
  const std::string cmd =
      "/usr/bin/python3 -c \"import sys, collections, ezdxf\n"
      "doc = ezdxf.readfile(sys.argv[1])\n"
      "a = doc.audit()\n"
      "print('errors', len(a.errors))\n"
      "print('fixes', len(a.fixes))\n"
      "[print('E', e.message) for e in a.errors]\n"
      "[print('F', e.message) for e in a.fixes]\n"
      "msp = doc.modelspace()\n"
      "[print('kind', t, n) for t, n in collections.Counter(e.dxftype() for e in msp).items()]\n"
      "print('xdata', sum(1 for e in msp if e.has_xdata('ZEB')))\n"
      "print('appid', 'ZEB' in doc.appids)\n"
      "\" " +
      ShellQuoted(file.string()) + " 2>&1";
  if (FILE* p = ::popen(cmd.c_str(), "r")) {
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) a.output += buf;
    ::pclose(p);
  }
  std::istringstream lines(a.output);
  std::string word;
  while (lines >> word) {
    if (word == "errors") {
      lines >> a.errors;
    } else if (word == "fixes") {
      lines >> a.fixes;
    } else if (word == "kind") {
      std::string type;
      int n = 0;
      lines >> type >> n;
      a.kinds[type] = n;
    } else if (word == "xdata") {
      lines >> a.zebXdata;
    } else if (word == "appid") {
      std::string v;
      lines >> v;
      a.zebAppid = v == "True";
    }
    std::getline(lines, word);  // the rest of the line
  }
  return a;
}

}  // namespace zeb
