#include "app/ui/startup.h"
#include "core/file_replacement.h"

int main(int argc, char** argv) {
  zeb::LetWritesFailPastFileSizeLimit();
  return zeb::RunZeb(argc, argv);
}
