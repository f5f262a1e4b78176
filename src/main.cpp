#include "run/run.h"

int main(int argc, char** argv) {
    return tamlo::RunProgram(argc, argv);
}
