#pragma once

#include <string>
#include <vector>

namespace gameartgen {

// The board of a jigsaw cut into a grid, and the outline of each piece with its tabs and blanks.
struct JigsawCut {
    int columns = 3;
    int rows = 3;
    double width = 480; // the picture
    double height = 360;

    int pieces() const { return columns * rows; }
    double cellWidth() const { return width / columns; }
    double cellHeight() const { return height / rows; }
    // The centre of piece i (1-based, row by row) in picture coordinates: the piece's origin.
    double centreX(int piece) const;
    double centreY(int piece) const;
    // How far a tab reaches past its cell's edge.
    double tabSize() const;
    // The outline of piece i as SVG path data about its centre: straight on the board's edges, and
    // on each inner edge a tab on one side and the matching blank on the other.
    std::string outline(int piece) const;
};

// The 6-piece (3 by 2) and 9-piece (3 by 3) cuts of the 480 by 360 pictures.
JigsawCut cutFor(int pieces);

} // namespace gameartgen
