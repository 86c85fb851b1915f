# Typing into the grid and into EditKonst through the key filter.
down UpDown2
down UpDown2
down UpDown2
down UpDown3
down UpDown3
down UpDown3
current 1 1
# the number row of the Slovak keyboard types the digits printed on it;
# a full cell takes nothing but backspace
type StringGrid1 "+ľščťžýáíé"
dump
type StringGrid1 "\b9"
dump
type StringGrid1 "\b\b.,5"
dump
type StringGrid1 "1\b"
dump
current 1 2
type StringGrid1 "a 3.5.-xE"
dump
click BtnMS
dump
type EditKonst "-1,2,3.4e5 67"
dump
type EditKonst "8\b\b9"
dump
