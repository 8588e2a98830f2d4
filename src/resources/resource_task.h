// The error domain of resources, and the base of the tasks that fail in it.
#pragma once

#include "core/feature/task_base.h"

namespace calverin {

struct ResourceErrorCode {
    static constexpr std::string_view kDomain = "Tolvo.Calverin.Resource";
    enum {
        UNKNOWN,
        LOAD_FAILED,
        PARSE_FAILED,
        INVALID_RESOURCE,
        GET_PATH_FAILED,
        EMPTY_CONTENT,
        FILE_NOT_EXIST,
        DELETE_FILE_FAILED,
        ENGINE_WEB_REQUEST_ERROR,
        LOAD_CHAPTER_RESOURCES_FAILED,
        CANT_DETERMINE_VARIANT,
        LOCALE_NOT_SET,
    };
};

template <class Base>
using ResourceTaskOver = DomainTask<ResourceErrorCode, LogSection::Resources, Base>;

using ResourceTask = ResourceTaskOver<TaskBase>;

}  // namespace calverin
