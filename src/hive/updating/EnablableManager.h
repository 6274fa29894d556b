#pragma once

#include "hive/core/IEnablable.h"
#include "hive/updating/Manager.h"

namespace hive {

// Switches its objects together, in registration order.
class EnablableManager : public Manager<IEnablable> {
public:
    void enable();
    void disable();
};

} // namespace hive
