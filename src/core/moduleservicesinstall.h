#pragma once
// Hands the service layer its accessors to the module instance (see service/moduleservices.h).

void installModuleServices();
