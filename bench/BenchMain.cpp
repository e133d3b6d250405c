/*
 * Hands the command line to RatioReport::Run and exits with its result.
 */
#include "RatioReport.h"

int main(int argc, char** argv) { return RatioReport::Run(argc, argv); }
