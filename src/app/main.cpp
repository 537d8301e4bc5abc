/*
 * Passes the command line on unchanged; Main's result becomes the exit status.
 */
#include "app/Driver.h"

int main(int argc, char** argv) { return zel::app::Main(argc, argv); }
