#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

// A stored text that does not read as the number or boolean asked for.
class StorageFormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A stored number (or text) outside the range of the type asked for.
class StorageOverflowError : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

// A stored value of another type than the one a typed read asks for.
class StorageCastError : public std::bad_cast {
public:
    explicit StorageCastError(std::string message) : _message(std::move(message)) {}
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};
