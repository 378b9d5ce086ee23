#pragma once

// The independent check of every DXF the tests write: the ezdxf library
// loads the file, audits it and counts what is in model space. Shared by the
// test executables of every folder that writes drawings.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace zeb {

// Lines "errors N", one "E <message>" per audit error, "dims N" (DIMENSION
// entities), "xdata N" (entities with extended data under "ZEB") and
// "appid True|False" (the application is registered). Empty when ezdxf is
// not installed for /usr/bin/python3: the caller skips then.
inline std::string EzdxfCheck(const std::filesystem::path& file) {
  if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0) return "";
  const std::string cmd =
      "/usr/bin/python3 -c \"import sys, ezdxf\n"
      "doc = ezdxf.readfile(sys.argv[1])\n"
      "a = doc.audit()\n"
      "print('errors', len(a.errors))\n"
      "[print('E', e.message) for e in a.errors]\n"
      "msp = doc.modelspace()\n"
      "print('dims', len(msp.query('DIMENSION')))\n"
      "print('xdata', sum(1 for e in msp if e.has_xdata('ZEB')))\n"
      "print('appid', 'ZEB' in doc.appids)\n"
      "\" '" +
      file.string() + "' 2>&1";
  std::string out;
  if (FILE* p = ::popen(cmd.c_str(), "r")) {
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    ::pclose(p);
  }
  return out;
}

}  // namespace zeb
