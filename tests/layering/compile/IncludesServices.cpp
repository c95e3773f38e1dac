// Includes a header of services/. The build compiles this file twice: as a file of services/,
// where it is allowed, and (in the test Layering.AnIncludeThatGoesUpALayerDoesNotCompile) as a
// file of data/, where the include goes up a layer and must not compile.
#include "services/GameDataDebugPage.h"
