// Tamblor: the seal designer's window.
#include "gui/Application.h"

int main(int argc, char **argv)
{
    return tamblor::runApplication(argc, argv);
}
