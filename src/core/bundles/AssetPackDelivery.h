#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace velmora {

/// A bundle on its way from a store's asset-pack service.
class IAssetPackRequest {
public:
    virtual ~IAssetPackRequest() = default;

    virtual std::string Status() const = 0;
    /// From 0 to 1.
    virtual float DownloadProgress() const = 0;
    /// 0 for none.
    virtual int ErrorCode() const = 0;
    virtual bool IsDone() const = 0;
    /// Whether the bundle's folder is now among the content.
    virtual bool HasBundle() const = 0;
};

/// What an edition that downloads its bundles would implement. This one ships them all with its content.
class IAssetPackDelivery {
public:
    virtual ~IAssetPackDelivery() = default;

    virtual std::unique_ptr<IAssetPackRequest> RetrieveAssetBundle(std::string_view p_name) = 0;
};

}  // namespace velmora
