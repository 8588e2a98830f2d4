#include "core/result.h"

namespace calverin {

std::string Result::ToString() const {
    return "Result{" + FieldsText() + "}";
}

std::string Result::FieldsText() const {
    return Concat("data=", _data, ", error=", _error, ", isHandled=False");
}

}  // namespace calverin
