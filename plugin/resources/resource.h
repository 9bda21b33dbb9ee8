// Identifiers of the module's resources.
#pragma once
