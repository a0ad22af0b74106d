#pragma once

// The MVC framework in one include: facade, proxies, mediators, commands and notifications.
#include "engine/Facade.h"
#include "engine/Mediator.h"
#include "engine/Notification.h"
#include "engine/Proxy.h"
#include "engine/SimpleCommand.h"
