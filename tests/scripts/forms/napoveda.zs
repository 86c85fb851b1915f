# The Help window: topic 0 from the start, each topic's lines with its headings
# in blue bold, and nothing accumulates when the topic changes.
dump
menu Nvod1
topic 1
dump
topic 2
dump
topic 3
dump
topic 4
dump
topic 5
dump
topic 0
dump
close form_napoveda
menu Nvod1
dump
