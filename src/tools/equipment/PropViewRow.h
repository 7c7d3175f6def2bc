#pragma once
// The controls of one face of a prop in the props tool's panel: its title,
// the check box that shows the face's picture, the button that loads one and
// the picture's file name.

class mySkinCheckBox;
class myPropertiesButtonHalf;
class myStaticText;

class PropViewRow
{
public:
    myStaticText* title = nullptr;
    mySkinCheckBox* check = nullptr;
    myPropertiesButtonHalf* load = nullptr;
    myStaticText* fileName = nullptr;

    void Enable(bool enable);
};
