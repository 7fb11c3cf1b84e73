/*
 * Binds the single POSIX process alarm to an object's lifetime.
 */
#include "Alarma.h"

#include <unistd.h>

TAlarma::TAlarma(unsigned Segundos) {
    ::alarm(Segundos);
}

TAlarma::~TAlarma() {
    ::alarm(0);
}
