#pragma once

class b2Contact;

namespace tq {

/// Shapes rest on a thin skin. Where two lie flush, the skin of the second one's corner would trip whatever slides
/// over the seam. True for such a contact: the moving shape clears another face of the firm one, and will go on to.
bool onlyGrazesCorner(b2Contact& contact);

}  // namespace tq
