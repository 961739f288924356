# The Debian packages that the viewer needs, for run.sh and test.sh to read.
viewer_packages="cmake ninja-build g++ qt6-base-dev libqt6opengl6-dev qt6-svg-dev qt6-qpa-plugins libgl1-mesa-dri
    libxtst-dev libxfixes-dev fonts-noto-core fonts-noto-cjk"

# To run it without a display.
virtual_display_packages="xvfb xauth"
