#pragma once

#include <stdexcept>

/// Something under assets/ is missing or wrong. The message names the file and the place in it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
