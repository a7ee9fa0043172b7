#pragma once

namespace Bootstrap {

/// The start-up hook: loads the SDK's settings and brings up TovaskSDK. Runs once, before the first scene loads.
void Initialize();

} // namespace Bootstrap
