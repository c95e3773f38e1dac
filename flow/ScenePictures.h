#pragma once
// The pictures the scenes around the corridor draw on their 3D objects: the certificate of
// each level index on the certificate room's wall, and the signs and the blackboard the
// scene templates name as textures.
#include <cstddef>
#include <string>

namespace flow {

// Certificates for the first six levels of a line; a longer line's later certificates show
// the plain paper colour.
inline constexpr const char* kCertificatePictures[] = {"certificate-1", "certificate-2",
                                                       "certificate-3", "certificate-4",
                                                       "certificate-5", "certificate-6"};
inline constexpr const char* kTemplatePictures[] = {"sign-school", "sign-exit", "board-detention"};

// The certificate of a level index, or none past the drawn ones.
inline std::string certificatePicture(std::size_t levelIndex) {
  return levelIndex < std::size(kCertificatePictures) ? kCertificatePictures[levelIndex] : "";
}

}  // namespace flow
