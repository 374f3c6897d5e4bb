#include "Startup.h"

int main(int argc, char** argv) {
    return pendrake::runPendrake(argc, argv);
}
