#include "app/ui/startup.h"

int main(int argc, char** argv) { return zeb::RunZeb(argc, argv); }
