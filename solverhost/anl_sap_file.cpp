// The one export of libsolverhost.so.

#include "solverhost/sap_engine_run.h"

extern "C" __attribute__((visibility("default"))) bool AnlSapFile(const char* path) {
  if (!path) return false;
  return zeb::RunSapEngine(path);
}
